/*
 * Asks who is working, where and for which entity, signs that user in, and hands the result back
 * as a Welcome. The controls are bound to string members, so typing an entry or filling a list
 * changes loginID, siteID and entityID, which the handlers then read. In a demo plant a list of
 * users replaces the login and password entries, and no password is tested. The entity list
 * depends on the login, so it is rebuilt whenever a login or role is accepted. The Welcome is
 * filled after signIn() has succeeded, so a cancelled window returns none.
 */
#include "host/sign_in_window.h"

#include "host/demo.h"
#include "host/sign_in.h"
#include "platform/harbu.h"
#include "platform/rights/users.h"
#include "platform/schema/system.h"

#include <algorithm>

namespace korva {
namespace {

// The user sees both parts but the binding gets the id alone: "01" with the description "Main"
// shows as "01 - Main" and stores "01". Without a description there is no dangling dash.
Item itemFor(const std::string& id, const std::string& description)
{
    return {description.empty() ? id : id + " - " + description, id};
}

/// Keeps the choice where it is still on offer, and otherwise takes the first.
void offer(Choice& choice, const std::vector<Item>& items)
{
    choice.setItems(items);
    // Asked after the new items are in, so that the old choice is judged against them. An empty
    // list blanks the bound string, and no entity of a previous login lingers.
    if (choice.index() < 0)
        choice.binding().set(items.empty() ? Value() : items.front().value);
}

class SignInWindow : public Window {
public:
    explicit SignInWindow(bool isDemo) : Window("Sign in to KORVA"), demo(isDemo)
    {
        layout(heading, Form{role, login, password, site, entity}, Buttons{ok, cancel});
        heading.setCaption(demo ? "The demo plant: choose whom to work as." : "Welcome. Please sign in.");
        role.show(demo);
        login.show(!demo);
        password.show(!demo);
        password.concealInput();
        login.setWidth(30);
        password.setWidth(30);
        site.setWidth(demo ? 45 : 30);
        entity.setWidth(demo ? 45 : 30);

        // The role list and the login entry both write loginID, so either one must renew the
        // entities.
        role.onAccepted([this] { offerEntities(); });
        login.onAccepted([this] { offerEntities(); });
        ok.onAccepted([this] { return enter(); });
        cancel.onAccepted([] { return ResultCloseWindow; });
        setDefaultButton(ok);
        setEscapeButton(cancel);
    }

    std::optional<Welcome> ask()
    {
        run("SignIn");
        return welcome;
    }

private:
    Result prepare() override
    {
        // The roles come first because offer() may set loginID, and offerEntities() reads it.
        if (demo)
            offerRoles();
        std::vector<Item> sites;
        for (const Record& row : from(VQS1).rows())
            sites.push_back(itemFor(row[VQS1.SiteID], row[VQS1.Description]));
        offer(site, sites);
        offerEntities();
        return ResultContinue;
    }

    void offerRoles()
    {
        std::vector<User> users = ds_UsersEx();
        // Highest level first, with equal levels left in the order they came. As offer() falls
        // back on the first item, the demo then starts with a user of the highest level.
        std::ranges::stable_sort(users, std::greater(), &User::level);
        std::vector<Item> roles;
        for (const User& user : users)
            roles.push_back(itemFor(user.login, user.name));
        offer(role, roles);
    }

    void offerEntities()
    {
        std::vector<Item> entities;
        for (const std::string& id : entitiesOf(loginID))
            entities.push_back(itemFor(id, entityName(id)));
        offer(entity, entities);
    }

    static std::string entityName(const std::string& id)
    {
        return from(VQE).where(VQE.EntityID == id).value(VQE.Description);
    }

    Result enter()
    {
        if (!acceptAll())
            return ResultEventDone;
        if (!demo && !authenticate(loginID, passwordText)) {
            message("The login or the password is wrong.", "Sign-in refused", Icon::Warning);
            return password.clearAndSelect();
        }
        // Must come before the Welcome is built: it throws for an unknown user, or for an entity
        // outside those listed for the login, and then welcome stays empty.
        signIn(loginID, siteID, entityID);
        welcome = {.user = ds_CurrentName(),
                   .site = from(VQS1).where(VQS1.SiteID == siteID).value(VQS1.Description),
                   .entity = entityName(entityID),
                   .demo = demo};
        return ResultCloseWindow;
    }

    bool demo;
    // Declared ahead of the controls, which are bound to these strings in their initializers;
    // members are built in the order of declaration.
    std::string loginID;
    std::string passwordText;
    std::string siteID;
    std::string entityID;
    std::optional<Welcome> welcome;

    Caption heading{""};
    DropList role{"&User:", loginID, {}, Required};
    Entry login{"&Login:", loginID, "@s12", Required};
    Entry password{"&Password:", passwordText, std::string_view("@s" + std::to_string(LongestPassword)), Required};
    DropList site{"&Site:", siteID, {}, Required};
    DropList entity{"&Entity:", entityID, {}, Required};
    Button ok{"Sign &In", Icon::Ok};
    Button cancel{"Cancel", Icon::Cancel};
};

} // namespace

std::optional<Welcome> askToSignIn()
{
    return SignInWindow(isDemoPlant()).ask();
}

} // namespace korva
