/*
 * Keeps users, their password hashes and their rights in the database, and decides which new
 * logins are distinct enough to be added. addUser first checks the login's characters, then
 * compares its Looks with those of each existing login under a lock, and only then inserts the
 * row. setPassword stores a salted hash that authenticate later verifies. The questions about the
 * current user look up GLO.CURRENTLOGIN in the table on each call, so a deletion or a change of
 * level shows at once. ICU supplies the Unicode rules and libsodium the hashing.
 */
#include "platform/rights/users.h"

#include "platform/database/write.h"
#include "platform/runtime/globals.h"
#include "platform/runtime/text.h"
#include "platform/schema/system.h"

#include <sodium.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <utility>

namespace korva {
namespace {

void startSodium()
{
    // sodium_init gives 1 when the library is already started, so only a negative result is a
    // failure and calling this before every use is fine.
    if (sodium_init() < 0)
        throw DatabaseError("Passwords cannot be checked: libsodium does not start.");
}

// The result is text that carries its own random salt and cost limits. Hashing one password twice
// therefore gives two different texts, and a check must go through isHashOf instead of comparing
// hashes.
std::string hashOf(std::string_view password)
{
    startSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), std::string(password).c_str(), password.size(),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw DatabaseError("There is not enough memory to work with passwords.");
    // The array is larger than the text may be; the conversion to a string stops at the
    // terminating zero.
    return hash.data();
}

// The salt and limits are read out of the hash itself, so hashes made with other limits can still
// be verified.
bool isHashOf(const std::string& hash, std::string_view password)
{
    startSodium();
    return crypto_pwhash_str_verify(hash.c_str(), std::string(password).c_str(), password.size()) == 0;
}

/// The code points of valid UTF-8.
std::vector<UChar32> codePointsOf(std::string_view text)
{
    std::vector<UChar32> characters;
    for (std::int32_t at = 0; std::cmp_less(at, text.size());) {
        UChar32 character = 0;
        // Moves `at` past the whole character, which may take up to four bytes. Malformed bytes
        // would give a negative value, so callers check the text first.
        U8_NEXT(text.data(), at, static_cast<std::int32_t>(text.size()), character);
        characters.push_back(character);
    }
    return characters;
}

/// Shows nothing by itself: a zero-width space or joiner, a direction mark, a soft hyphen, a byte-order mark.
bool isInvisible(UChar32 character)
{
    // Neither test covers the other: the Hangul filler U+3164 counts as a letter, not as a format
    // character, but is default-ignorable.
    return u_charType(character) == U_FORMAT_CHAR || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool isBlankOrInvisible(UChar32 character)
{
    return u_hasBinaryProperty(character, UCHAR_WHITE_SPACE) || isInvisible(character);
}

/// What two logins that look alike share: "ＱＣ１" and "qc1" both give "qc1".
std::string lookOf(std::string_view login)
{
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this shared instance, so it must not be deleted.
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status))
        throw DatabaseError(std::string("Logins cannot be compared: ") + u_errorName(status) + ".");
    const icu::UnicodeString folded = folding->normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(login.data(), static_cast<std::int32_t>(login.size()))), status);
    if (U_FAILURE(status))
        throw DatabaseError(std::string("Logins cannot be compared: ") + u_errorName(status) + ".");
    std::string look;
    folded.toUTF8String(look);
    return look;
}

[[noreturn]] void cannotCompare(UErrorCode status)
{
    throw DatabaseError(std::string("Logins cannot be compared: ") + u_errorName(status) + ".");
}

/// Unicode's confusable-character tables: what the spoof checker tells of one login alone, and its skeletons.
class LookAlikes {
public:
    LookAlikes()
    {
        // ICU calls do nothing once status holds a failure, so the single check at the end covers
        // all three calls.
        UErrorCode status = U_ZERO_ERROR;
        checker_ = uspoof_open(&status);
        uspoof_setChecks(checker_, USPOOF_RESTRICTION_LEVEL | USPOOF_MIXED_NUMBERS | USPOOF_INVISIBLE, &status);
        uspoof_setRestrictionLevel(checker_, USPOOF_SINGLE_SCRIPT_RESTRICTIVE);
        if (U_FAILURE(status))
            cannotCompare(status);
    }
    ~LookAlikes() { uspoof_close(checker_); }
    // The checker is a raw handle that the destructor closes; a copy would close it a second time.
    LookAlikes(const LookAlikes&) = delete;
    LookAlikes& operator=(const LookAlikes&) = delete;

    /// One script (Japanese counts as one) with the blanks and signs that all share, digits of one kind, no mark
    /// repeated on a character, and a combining mark only on a letter: the spoof checker lets a mark on a digit by.
    [[nodiscard]] bool mixes(std::string_view login) const
    {
        UErrorCode status = U_ZERO_ERROR;
        // The result has a bit for each check that failed, so 0 means that the login passed them
        // all.
        const int32_t found =
            uspoof_checkUTF8(checker_, login.data(), static_cast<int32_t>(login.size()), nullptr, &status);
        if (U_FAILURE(status))
            cannotCompare(status);
        return found != 0 || hasMarkOnNoLetter(login);
    }

    /// What the login would be taken for: "QC1", "QС1" with a Cyrillic Es and "QCǀ" with a click letter share one.
    [[nodiscard]] std::string skeleton(std::string_view login) const
    {
        UErrorCode status = U_ZERO_ERROR;
        // A first guess at the size: "QC1" gets 4 * 3 + 16 = 28 bytes. When that is too small, ICU
        // reports the length it needs and the call is repeated.
        std::string skeleton(4 * login.size() + 16, '\0');
        int32_t length = uspoof_getSkeletonUTF8(checker_, 0, login.data(), static_cast<int32_t>(login.size()),
                                                skeleton.data(), static_cast<int32_t>(skeleton.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            // Must be reset, or the second call would see the old failure and return without doing
            // anything.
            status = U_ZERO_ERROR;
            skeleton.resize(static_cast<std::size_t>(length) + 1);
            length = uspoof_getSkeletonUTF8(checker_, 0, login.data(), static_cast<int32_t>(login.size()),
                                            skeleton.data(), static_cast<int32_t>(skeleton.size()), &status);
        }
        if (U_FAILURE(status))
            cannotCompare(status);
        // Cuts off the unused rest of the buffer, which would otherwise make equal skeletons
        // compare as different.
        skeleton.resize(static_cast<std::size_t>(length));
        return skeleton;
    }

private:
    static bool hasMarkOnNoLetter(std::string_view login)
    {
        // False at the start, so a mark that opens the login is found. A mark leaves the value as
        // it is, so a letter may carry several different marks, while a mark after "1" is
        // reported.
        bool onLetter = false;
        for (const UChar32 character : codePointsOf(login)) {
            const bool mark = (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0;
            if (mark && !onLetter)
                return true;
            if (!mark)
                onLetter = u_isalpha(character) != 0;
        }
        return false;
    }

    USpoofChecker* checker_ = nullptr;
};

const LookAlikes& lookAlikes()
{
    // Built at the first use and shared from then on. If the constructor throws, the next call
    // tries again.
    static const LookAlikes tables;
    return tables;
}

/// What a login is taken for in a list: two that share any of these look alike.
struct Looks {
    explicit Looks(std::string_view login)
        : folded(lookOf(login)), skeleton(lookAlikes().skeleton(login)), foldedSkeleton(lookAlikes().skeleton(folded))
    {
    }

    [[nodiscard]] bool alike(const Looks& other) const
    {
        // Folding catches differences of case and width, the skeleton catches characters of other
        // scripts that look the same, and the folded skeleton catches both at once.
        return folded == other.folded || skeleton == other.skeleton || foldedSkeleton == other.foldedSkeleton;
    }

    // Must stay declared before foldedSkeleton, which is computed from it: members are initialised
    // in the order of declaration.
    std::string folded;
    std::string skeleton;
    std::string foldedSkeleton; ///< so that "qС1", with a Cyrillic Es, is taken for QC1 too
};

// The values follow the order of User's fields. The row must hold all four columns, so one
// selected with LoginID alone will not do.
User userOf(const Record& row)
{
    return {row[VQU.LoginID], row[VQU.Name], row[VQU.UserGroup], row[VQU.Level]};
}

} // namespace

bool hasControlCharacter(std::string_view text)
{
    if (validUtf8(text) != text)
        return true;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The text is valid UTF-8 by now, so the byte after 0xC2 is at least 0x80 and only the
        // upper limit needs a test: C2 85 (U+0085) is a control character, C2 A0 (U+00A0) is not.
        const auto byte = static_cast<unsigned char>(text[at]);
        // U+0080 to U+009F are 0xC2 followed by 0x80 to 0x9F.
        const bool c1 = byte == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1)
            return true;
    }
    return false;
}

bool hasOuterBlank(std::string_view text)
{
    // An empty text has no first or last character to look at. Malformed text also gives false
    // here; hasControlCharacter is what reports it, so addUser asks both.
    if (validUtf8(text) != text || text.empty())
        return false;
    const std::vector<UChar32> characters = codePointsOf(text);
    return isBlankOrInvisible(characters.front()) || isBlankOrInvisible(characters.back());
}

bool hasInvisibleCharacter(std::string_view text)
{
    return validUtf8(text) == text && std::ranges::any_of(codePointsOf(text), isInvisible);
}

void addUser(const User& user)
{
    const int longest = VQU.LoginID.type().size;
    if (clipped(user.login).empty() || std::cmp_greater(lengthOf(user.login), longest))
        throw DatabaseError("A login has 1 to " + std::to_string(longest) + " characters.");
    if (trimmed(user.login) != user.login || hasControlCharacter(user.login) || hasOuterBlank(user.login)
        || hasInvisibleCharacter(user.login))
        throw DatabaseError("A login neither begins nor ends with a blank of any kind, and holds no tab, line break, "
                            "invisible or other control character.");
    // Worked out before the transaction, so the lock is not held meanwhile.
    const Looks looks(user.login);
    atomically([&] {
        // Else two administrators could add BOSS and boss at the same moment.
        lockUntilCommit("VQUser");
        for (const Record& row : from(VQU).select({VQU.LoginID}).rows()) {
            const std::string taken = row[VQU.LoginID];
            // The plain comparison comes first and spares computing the Looks of an identical
            // login.
            if (taken != user.login && !looks.alike(Looks(taken)))
                continue;
            if (taken == user.login)
                throw DatabaseError("The login " + taken + " is taken.", DatabaseError::Cause::DuplicateKey);
            throw DatabaseError("The login " + taken + " is taken, and " + user.login + " would "
                                    + (equalIgnoringCase(taken, user.login) ? "differ from it only in case."
                                                                            : "look like it in a list."),
                                DatabaseError::Cause::DuplicateKey);
        }
        // Comes after the loop, so a login that resembles an existing one is refused with that
        // one's name. "QС1" with a Cyrillic Es gets this more general message only if no QC1
        // exists.
        if (lookAlikes().mixes(user.login))
            throw DatabaseError("The login " + user.login
                                + " could look like another in a list: a login is written in one script, with digits "
                                  "of one kind, and a mark only on a letter.");
        // No password hash is given, and authenticate turns away a user whose hash is empty.
        insertInto(
            VQU,
            {{VQU.LoginID, user.login}, {VQU.Name, user.name}, {VQU.UserGroup, user.group}, {VQU.Level, user.level}});
    });
}

void setPassword(std::string_view login, std::string_view password)
{
    if (std::cmp_less(lengthOf(password), ShortestPassword) || hasControlCharacter(password))
        throw DatabaseError("A password has at least " + std::to_string(ShortestPassword)
                            + " characters, and no tab, line break or other control character.");
    // The update reports how many rows it changed; 0 means that no row has this login.
    if (update(VQU, {{VQU.PasswordHash, hashOf(password)}}, VQU.LoginID == login) == 0)
        throw DatabaseError("There is no user " + std::string(login) + ".");
}

std::optional<User> authenticate(std::string_view login, std::string_view password)
{
    const auto row = findRow(VQU, {login});
    // A user without a password is refused here, so an empty password does not sign them in.
    if (!row || (*row)[VQU.PasswordHash].empty()) {
        hashOf(password); // takes as long as a check, so that the time does not tell which logins exist
        return std::nullopt;
    }
    return isHashOf((*row)[VQU.PasswordHash], password) ? std::optional(userOf(*row)) : std::nullopt;
}

std::optional<User> findUser(std::string_view login)
{
    const auto row = findRow(VQU, {login});
    return row ? std::optional(userOf(*row)) : std::nullopt;
}

std::vector<User> ds_UsersEx()
{
    std::vector<User> users;
    for (const Record& row : from(VQU).rows())
        users.push_back(userOf(row));
    return users;
}

bool nobodyHasPassword()
{
    // Also true when there are no users at all.
    return !from(VQU).where(VQU.PasswordHash != "").any();
}

bool ds_StillSignedIn()
{
    const auto row = findRow(VQU, {GLO.CURRENTLOGIN()});
    // The whole table is searched only when this user has no password. If A has one and B has
    // none, B is answered false; once A's is blanked too, B is answered true.
    return row && (!(*row)[VQU.PasswordHash].empty() || nobodyHasPassword());
}

int ds_CurrentLevel()
{
    return from(VQU).where(VQU.LoginID == GLO.CURRENTLOGIN).value(VQU.Level);
}

std::string ds_CurrentName()
{
    return from(VQU).where(VQU.LoginID == GLO.CURRENTLOGIN).value(VQU.Name);
}

std::uint32_t storedRights(std::string_view login, std::string_view securityName)
{
    // The column is a signed 32-bit number. The cast brings the bits back unchanged: -1 becomes
    // 0xFFFFFFFF, all 32 slots.
    const auto row = findRow(VQUR, {login, securityName});
    return row ? static_cast<std::uint32_t>((*row)[VQUR.Mask]) : 0;
}

void storeRights(std::string_view login, std::string_view securityName, std::uint32_t mask)
{
    // Replaces the mask of an existing row as a whole and adds nothing to the old bits. A mask
    // with slot 32 set is stored as a negative number.
    upsert(VQUR,
           {{VQUR.LoginID, login}, {VQUR.SecurityName, securityName}, {VQUR.Mask, static_cast<std::int32_t>(mask)}});
}

} // namespace korva
