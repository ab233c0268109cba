// The toolkit-free model of a window: its controls, focus and event loop. It runs on the thread that opens it.
#pragma once

#include "platform/runtime/controls.h"
#include "platform/runtime/layout.h"

namespace korva {

struct Event {
    EventKind kind;
    Control* control = nullptr; ///< null for an event of the window
    bool posted = false;        ///< by a rule or a lookup button, as against typed, chosen or pressed

    friend bool operator==(const Event&, const Event&) = default;
};

/// An exception that escapes a rule is reported and ends the event; the window stays open.
class Window {
public:
    explicit Window(std::string title);
    Window(const Window&) = delete;
    virtual ~Window();

    void setTitle(std::string title) { title_ = std::move(title); }
    [[nodiscard]] const std::string& title() const { return title_; }
    /// The status line's text until the user's next action.
    void setStatus(std::string status) { status_ = std::move(status); }

    /// Waits until the current event has been handled. One that is waiting already is not queued twice: its rules
    /// would only run again on what the first has left.
    void post(Event event);
    /// Closes the window when the current event has been handled.
    void close() { post({CloseWindowEvent}); }
    /// The event being handled.
    [[nodiscard]] const Event& event() const { return event_; }

    /// Runs once before the window shows and then whenever it has handled events: the place for states that take
    /// a query to decide.
    void afterEveryEvent(Rule rule) { afterEvents_.push_back(std::move(rule)); }

    /// The id of this thread's frontmost window, or 0, for something that is about to appear over it.
    [[nodiscard]] static int presentFrontmost();

    /// Shows the wait cursor and a status text while it exists.
    class Progress {
    public:
        Progress(Window& window, std::string status);
        Progress(const Progress&) = delete;
        ~Progress() { window_.setStatus({}); }

    private:
        Window& window_;
    };

protected:
    /// From top to bottom. Called in the constructor.
    template <typename... Parts>
    void layout(Parts&&... parts)
    {
        body_.add(std::forward<Parts>(parts)...);
    }
    [[nodiscard]] Container& body() { return body_; }
    [[nodiscard]] Container& toolbar() { return toolbar_; }
    /// Takes in a control that the layout leaves out, so that it can still get events.
    void adopt(Control& control);

    /// What Enter and Esc press. The second, like the close button, throws away what is being typed.
    void setDefaultButton(Button& button) { defaultButton_ = &button; }
    void setEscapeButton(Button& button) { escapeButton_ = &button; }

    /// Blocks until the window has closed, or has declined to open.
    void run(std::string procedure, bool isMessage = false);

    /// In layout order.
    [[nodiscard]] const std::vector<Control*>& controls() const { return controls_; }
    [[nodiscard]] Control* focus() const { return focus_; }
    /// Puts a value into the focused control as if the user had typed or chosen it.
    void enterIntoFocus(const Value& value);
    /// Accepts the entry being edited. False when its text is invalid, or a rule refused it or moved the focus.
    [[nodiscard]] bool acceptEdit();
    /// Selects the first empty required control, or the first whose accept-all rules refuse, and answers false.
    [[nodiscard]] bool acceptAll();
    /// Puts the focus on the first control that takes input, as when the window opens.
    void focusFirst();

    /// Before the controls open. Anything but ResultContinue keeps the window closed.
    virtual Result prepare() { return ResultContinue; }
    /// For CloseWindowEvent, ResultEventDone keeps the window open.
    virtual Result takeEvent(const Event& event);
    /// Whether the key meant something; the focused control has had its turn.
    virtual bool takeKey(int /*key*/) { return false; }
    /// Whether pressing this button leaves the edited entry unaccepted.
    [[nodiscard]] virtual bool bypassesEdit(const Control& button) const { return &button == escapeButton_; }
    virtual void report(const std::exception& failure);
    /// Whether the failure is not the input's fault, such as a lost connection. The key or click then goes no further,
    /// and a text that could not be checked stays in its entry, to be accepted again.
    [[nodiscard]] virtual bool isInterruption(const std::exception& /*failure*/) const { return false; }

    /// Runs `work`; reports what it throws and answers ResultEventDone.
    Result guarded(const Rule& work);

private:
    friend class Control;

    /// The lookup of an entry starts from what is typed there, which is checked once the lookup has answered.
    [[nodiscard]] bool looksUpEdited(const Control& button) const;
    /// Puts the text being edited into its entry; false, saying why, when it cannot take it.
    [[nodiscard]] bool enterEdit();
    /// The same, but the entry is then no longer being edited, nor is it accepted.
    [[nodiscard]] bool keepEdit();

    /// An entry that was edited and not left. Without `text` the value is already in place.
    struct Edit {
        Entry* entry;
        std::optional<std::string> text;
    };

    void enrol(Control& control, Control* parent);
    [[nodiscard]] Control* find(int id) const;
    [[nodiscard]] bool open();
    void loop();
    void present(bool busy);
    void describe(const Control& control, ControlView& view) const;

    bool take(const Input& input);
    bool takeAimed(const Input& input, Control& control);
    void takeKeyInput(const Input& input);
    bool settle();
    Result dispatch(const Event& event);
    Result takeOrRevert(const Event& event);

    void select(Control& control);
    void setFocus(Control& control);
    void moveFocus(int step);
    [[nodiscard]] bool inReach(const Control& control) const;

    std::string procedure_;
    std::string title_;
    std::string status_;
    Toolbar toolbar_;
    Stack body_;
    Stack root_{toolbar_, body_};
    std::vector<Control*> controls_;
    Button* defaultButton_ = nullptr;
    Button* escapeButton_ = nullptr;
    std::vector<Rule> afterEvents_;

    int id_ = 0;
    Window* caller_ = nullptr;
    int parentId_ = 0;
    bool isMessage_ = false;
    bool opened_ = false;
    bool shown_ = false;
    bool closed_ = false;

    Control* focus_ = nullptr;
    bool selectedByRule_ = false;
    bool interrupted_ = false; ///< while handling the current input
    bool unsettled_ = false;
    std::optional<Edit> edit_;
    std::vector<Event> events_;
    Event event_{OpenWindowEvent};
};

} // namespace korva
