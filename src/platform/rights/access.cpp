/*
 * Turns the rights a window lists as text into bits, answers which of them the signed-in user
 * holds, and lets top-level users edit the stored bits. A right's bit is its position in the list,
 * so bitOf, the editor and the stored masks agree only while slots keep their places. allowedNow
 * goes through ds_Allowed, which looks up the level and the stored mask on each call, so a change
 * of rights takes effect at the next check.
 */
#include "platform/rights/access.h"

#include "platform/rights/users.h"
#include "platform/runtime/globals.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "platform/runtime/window.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace korva {

namespace {

// Read by ds_Allowed without a lock, so it must be set before windows run on other threads.
std::function<void(const Security&)> securityObserver;

class RightsEditor : public Window {
public:
    explicit RightsEditor(const Security& guarded) : Window("Access Rights"), security(guarded)
    {
        std::uint32_t bit = 1;
        for (const std::string& caption : split(security.rights, '|')) {
            if (!caption.empty())
                slots.emplace_back(caption, bit);
            // An empty caption gets no check box but still uses up its bit: in "Access||Change",
            // Change keeps bit 4.
            bit <<= 1;
        }
        constexpr std::size_t LongestSingleColumn = 8;
        // Nine slots split into 5 on the left and 4 on the right; up to eight stay in one column.
        const std::size_t onTheLeft = slots.size() > LongestSingleColumn ? (slots.size() + 1) / 2 : slots.size();
        for (std::size_t index = 0; index < slots.size(); ++index)
            (index < onTheLeft ? left : right).add(slots[index].box);

        layout(Form{Text{"Security Name:", name, "@s40"}, user}, Group{"Rights", Row{left, right}},
               Label{"Users of level 3 hold every right except the restrictions, whatever is ticked here."},
               Buttons{save, exit});
        setDefaultButton(save);
        setEscapeButton(exit);

        user.onAccepted([this] { load(); });
        save.onAccepted([this] { store(); });
        save.disableWhen([this] { return login.empty(); });
        exit.onAccepted([] { return ResultCloseWindow; });
    }

    void edit() { run("ds_SetAccess"); }

private:
    // The box works on granted, which load sets and store reads. granted is declared before box
    // because members are built in that order.
    struct Slot {
        Slot(const std::string& caption, std::uint32_t slotBit) : bit(slotBit), box(caption, granted) {}

        std::uint32_t bit;
        bool granted = false;
        CheckBox box;
    };

    Result prepare() override
    {
        std::vector<Item> users;
        for (const User& each : ds_UsersEx())
            users.push_back({each.login, each.login});
        // Without users the login stays empty, which keeps Save disabled.
        if (!users.empty())
            login = users.front().text;
        user.setItems(std::move(users));
        load();
        return ResultContinue;
    }

    void load()
    {
        const std::uint32_t mask = storedRights(login, security.name);
        for (Slot& slot : slots)
            slot.granted = mask & slot.bit;
    }

    void store()
    {
        // The editor may have been open since before its user was demoted.
        if (!ds_StillSignedIn())
            return ds_SecwinMessage(SignInWithdrawn);
        if (ds_CurrentLevel() != TopAccessLevel)
            return ds_SecwinMessage(AccessRestricted);
        // Built from zero, so saving replaces the whole stored mask and clears the bits of empty
        // slots.
        std::uint32_t mask = 0;
        for (const Slot& slot : slots)
            mask |= slot.granted ? slot.bit : 0;
        storeRights(login, security.name, mask);
        setStatus("The rights of " + login + " have been saved.");
    }

    const Security& security;
    std::string name{security.name};
    std::string login;
    // A deque leaves its elements in place as it grows at the end, so each box stays tied to the
    // granted of its own slot.
    std::deque<Slot> slots;
    DropList user{"&User:", login};
    Stack left;
    Stack right;
    Button save{"&Save", Icon::Ok};
    Button exit{"Exit", Icon::Exit};
};

} // namespace

std::uint32_t Security::bitOf(std::string_view right) const
{
    const std::vector<std::string> slots = split(rights, '|');
    const auto slot = std::ranges::find(slots, right);
    if (slot == slots.end())
        throw std::logic_error(std::string(name) + " has no right \"" + std::string(right) + "\".");
    // In the default list "Change" has index 2 and so gives 1 << 2 = 4.
    return std::uint32_t{1} << (slot - slots.begin());
}

void observeSecurities(std::function<void(const Security&)> observer)
{
    securityObserver = std::move(observer);
}

std::uint32_t ds_Allowed(const Security& security)
{
    if (securityObserver)
        securityObserver(security);
    if (ds_CurrentLevel() != TopAccessLevel)
        return storedRights(GLO.CURRENTLOGIN(), security.name);
    // Stored rights are not consulted for the top level. With "Access|Restrict Prices" the mask
    // starts with all 32 bits set and loses bit 2, which leaves 0xFFFFFFFD.
    std::uint32_t mask = ~std::uint32_t{0};
    for (const std::string& right : split(security.rights, '|')) {
        if (right.starts_with("Restrict"))
            mask &= ~security.bitOf(right);
    }
    return mask;
}

bool allowedNow(const Security& security, std::string_view rights)
{
    if (!ds_StillSignedIn()) {
        ds_SecwinMessage(SignInWithdrawn);
        return false;
    }
    const std::uint32_t mask = ds_Allowed(security);
    // Access is needed whatever else is asked: "Insert|Delete" on the default list needs 1 | 2 | 8
    // = 11, and a mask of 3 fails for want of 8. A security whose list has no "Access" makes bitOf
    // throw.
    std::uint32_t needed = security.bitOf("Access");
    for (const std::string& right : split(rights, '|'))
        needed |= right.empty() ? 0 : security.bitOf(right);
    if ((mask & needed) == needed)
        return true;
    ds_SecwinMessage(AccessRestricted);
    return false;
}

void ds_SetAccess(const Security& security)
{
    if (ds_CurrentLevel() == TopAccessLevel)
        RightsEditor(security).edit();
    else
        ds_SecwinMessage(AccessRestricted);
}

void ds_SecwinMessage(SecurityMessage key)
{
    if (key == SignInWithdrawn)
        message("You can no longer sign in to this plant, so nothing more is saved.", "Access Rights", Icon::Stop);
    else
        message("Access restricted.", "Access Rights", Icon::Stop);
}

} // namespace korva
