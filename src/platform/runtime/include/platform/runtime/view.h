// What a display gets to show of a window, and what it reports back. Plain data, free to cross threads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace korva {

/// Virtual-key codes. A letter's code is its capital; Shift, Ctrl and Alt are added to a code.
enum KeyCode : int {
    MouseLeft2 = 5, ///< a double click
    TabKey = 9,
    EnterKey = 13,
    EscKey = 27,
    PageUpKey = 33,
    PageDownKey = 34,
    EndKey = 35,
    HomeKey = 36,
    LeftKey = 37, ///< only with Ctrl: an entry keeps the arrows to itself
    UpKey = 38,
    RightKey = 39,
    DownKey = 40,
    InsertKey = 45,
    DeleteKey = 46,
    F1Key = 112, ///< F2 to F12 follow
    F4Key = 115, ///< presses the lookup button of the focused entry
    F5Key = 116, ///< reloads the window's lists
    QuoteKey = 222,
    ShiftModifier = 0x100,
    CtrlModifier = 0x200,
    AltModifier = 0x400,
    ShiftTab = ShiftModifier + TabKey,
    CtrlH = CtrlModifier + 'H',
    CtrlF8 = CtrlModifier + F1Key + 7,
    CtrlQuote = CtrlModifier + QuoteKey,
};

/// Named for their meaning; the desktop picks the pictures.
enum class Icon {
    None,
    // list cells
    Yes,
    Printed,
    Void,
    Blocked,
    // message boxes
    Stop,
    Warning,
    Question,
    Information,
    // buttons
    Insert,
    Change,
    Delete,
    Select,
    Ok,
    Cancel,
    Exit,
    Clear,
    Sort,
    Lookup,
    Print,
    Preview,
    Approve,
    Copy,
    Refresh,
    First,
    Previous,
    Next,
    Last,
    History,
};

enum class Alignment { Left, Center, Right };

enum class ControlKind {
    // Containers.
    Stack,   ///< children from top to bottom
    Row,     ///< children side by side, each after its prompt
    Form,    ///< a child a line, prompts in one aligned column; a Row there gives the prompt of its first child, and
             ///< the lines of a Form or captionless Group there align with the others
    Grid,    ///< each child is a Row whose children are the cells of a line; no prompts are drawn
    Buttons, ///< children side by side at the right; those before a Spacer go to the left
    Group,   ///< a Stack, framed when it has a caption
    Tabs,    ///< children are Tabs; `selected` is the one in front
    Tab,     ///< a Stack on a tab page
    Toolbar, ///< icon buttons at the top of the window, outside the tab order
    Spacer,  ///< takes up spare room; an empty cell of a Grid
    // The rest have no children.
    Label,    ///< `caption` as static text, after `icon`; "\n" breaks the line
    Caption,  ///< a Label that heads something
    Text,     ///< `text` for reading only, never focused
    Entry,    ///< one line of input
    TextBox,  ///< several lines of input
    CheckBox, ///< ticked when `selected` is 1
    Option,   ///< radio buttons for `items`, one stop in the tab order
    DropList, ///< `items`; `selected` is -1 when it shows nothing
    Button,
    List,
};

struct ColumnView {
    std::string header;
    std::string group; ///< neighbours of one group share a header above their own
    int width = 0;     ///< in characters; 0 hides the column
    Alignment alignment = Alignment::Left;

    friend bool operator==(const ColumnView&, const ColumnView&) = default;
};

struct CellView {
    std::string text;
    Icon icon = Icon::None;
};

using RowsView = std::vector<std::vector<CellView>>;

/// A list holds a stretch of its rows, never all of a long table.
struct ListView {
    std::vector<ColumnView> columns;
    std::vector<int> order; ///< indexes into `columns`, from left to right
    int frozen = 0;         ///< so many columns at the left do not scroll sideways
    int sortColumn = -1;
    bool descending = false;

    std::shared_ptr<const RowsView> rows; ///< never null; the same pointer as long as the rows are the same
    std::int64_t firstRow = 0; ///< moves by the number of rows dropped or added at the top, to keep a scroll position
    bool moreAbove = false;
    bool moreBelow = false;
    int current = -1; ///< index into `rows`; -1 when there is no current row among them
    int reveal = 0;   ///< changes whenever the current row should be scrolled into sight
};

/// States are the effective ones: what is inside a hidden or disabled container is hidden or disabled.
struct ControlView {
    int id = 0; ///< unique in the window and never 0; the tree of a window keeps its shape while it is open
    ControlKind kind = ControlKind::Stack;
    std::string caption; ///< the prompt of an input or Text; "&" marks the Alt key, "&&" is an ampersand
    std::string tip;
    std::string text;
    Icon icon = Icon::None;
    int width = 0;     ///< wanted, in characters; 0 is the display's choice
    int lines = 0;     ///< wanted height of a TextBox or List
    int maxLength = 0; ///< of typed text; 0 is no limit
    Alignment alignment = Alignment::Left;

    bool hidden = false;
    bool disabled = false;
    bool readOnly = false;
    bool required = false;
    bool password = false;  ///< `text` is then one "*" a character
    bool isDefault = false; ///< the button that Enter presses
    int lookupFor = 0;      ///< of a "..." button: the entry it serves
    int takesTurnsWith = 0; ///< the control in whose place this one shows by turns, and whose Alt key it answers

    std::vector<std::string> items;
    int selected = -1;
    ListView list;
    std::vector<ControlView> children;
};

struct WindowView {
    int id = 0;     ///< unique in the process and never 0
    int parent = 0; ///< the window that called it and waits for it; 0 for the first window of a thread
    std::string procedure;
    std::string title;
    std::string status;
    bool isMessage = false; ///< a message box: one Label and its buttons
    bool busy = false;      ///< a progress report; the window does not wait for input yet
    int focus = 0;
    ControlView root;
};

/// One thing a person did. The window decides what follows from it, the focus included, and shows itself again.
struct Input {
    enum Action {
        Edit,         ///< `text` now stands in an Entry or TextBox, which is not left yet
        Focus,        ///< clicked into `control`
        Press,        ///< pressed a Button or toggled a CheckBox
        Choose,       ///< item or tab `number` of a DropList, Option or Tabs
        Key,          ///< the KeyCode `number`; the page keys move a list by `extent` rows
        SelectRow,    ///< clicked row `number` of a List
        DoubleClick,  ///< double-clicked row `number`
        ClickHeader,  ///< clicked the header of column `number`
        Scroll,       ///< scrolled a List to the top (`number` -1) or the bottom (1) of the rows it holds
        ResizeColumn, ///< made column `number` `extent` characters wide
        MoveColumn,   ///< dragged column `number` to position `extent`
        GainFocus,    ///< came back to the window from another thread's
        Refresh,      ///< the host asks every list to reload
        Close,        ///< used the window frame's close button
    };

    Action action = Close;
    int control = 0;
    int number = 0;
    int extent = 0;
    std::string text;
};

} // namespace korva
