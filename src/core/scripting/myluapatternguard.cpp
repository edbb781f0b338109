/*
 * Wraps find, match, gmatch, gsub and rep of a Lua string table so that pattern work is counted
 * before the library does it. Each pattern wrapper reads its arguments, asks the charge callback
 * whether the run may go on, walks the match with its own matcher and then calls the library's
 * function, which produces the actual result. The walk's findings are thrown away; only its step
 * count matters. One Walk on the stack carries that count, the capture list and the remaining
 * depth through the mutually recursive match functions. It must be prepared once per call,
 * restarted before each start position and flushed at the end.
 */
#include "core/scripting/myluapatternguard.h"

#include <lua.hpp>

#include <cctype>
#include <cstddef>
#include <cstring>

// The walk below follows Lua 5.3's own matcher step by step, so it finds the
// same matches with the same amount of work and raises the library's own
// errors for malformed patterns. Errors unwind with longjmp: nothing here may
// have a destructor.
namespace MyLuaPatternGuardDetail {

constexpr char Escape = '%';
constexpr const char* Specials = "^$*+?.([%-";
constexpr int MaxCaptures = 32;
constexpr int MaxDepth = 200;
// Both markers are negative, so neither can equal the length of a closed capture.
constexpr std::ptrdiff_t CapUnfinished = -1;
constexpr std::ptrdiff_t CapPosition = -2;
// Steps are handed to the charge callback in batches of this size.
constexpr quint64 ChargeBatch = 4096;
const char* const LimitText = "run limit exceeded";

// State of one guarded call. The subject, pattern end and callback stay fixed for the whole call,
// while level and depth are reset for each start position.
struct Walk
{
    const char* srcInit;
    const char* srcEnd;
    const char* pEnd;
    lua_State* state;
    MyLuaPatternGuard::Charge charge;
    // Counts down the nested match calls still allowed.
    int depth;
    int level;
    struct
    {
        const char* init;
        std::ptrdiff_t len;
    } capture[MaxCaptures];
    // Steps counted but not yet reported to the callback.
    quint64 pending;
};

// Reports the pending steps and raises a Lua error if the callback refuses them. The count is
// cleared first, so no step is reported twice.
void flush(Walk& ms)
{
    const quint64 steps = ms.pending;
    ms.pending = 0;
    if (steps && !ms.charge(ms.state, steps))
        luaL_error(ms.state, LimitText);
}

// A large step is added whole and reported in one go, so a batch may exceed ChargeBatch. Anything
// smaller stays pending until the flush that ends the walk.
void step(Walk& ms, quint64 steps = 1)
{
    ms.pending += steps;
    if (ms.pending >= ChargeBatch)
        flush(ms);
}

const char* match(Walk& ms, const char* s, const char* p);

// Takes the digit character of a back reference and returns a zero-based index: '1' gives 0. '0'
// gives -1 and raises, as does a capture that is not open yet or not closed yet.
int checkCapture(Walk& ms, int l)
{
    l -= '1';
    if (l < 0 || l >= ms.level || ms.capture[l].len == CapUnfinished)
        return luaL_error(ms.state, "invalid capture index %%%d", l + 1);
    return l;
}

// Searches from the newest capture down, so a ')' closes the innermost open one. In "(a(b))" the
// first ')' finds index 1 and the second finds index 0.
int captureToClose(Walk& ms)
{
    for (int level = ms.level - 1; level >= 0; --level)
        if (ms.capture[level].len == CapUnfinished)
            return level;
    return luaL_error(ms.state, "invalid pattern capture");
}

// Returns the position just after one single-character item, which is where a repetition suffix
// would stand. For "[a-z]+" that is the '+'.
const char* classEnd(Walk& ms, const char* p)
{
    switch (*p++) {
    case Escape:
        if (p == ms.pEnd)
            luaL_error(ms.state, "malformed pattern (ends with '%%')");
        return p + 1;
    case '[': {
        const char* const begin = p;
        if (*p == '^')
            ++p;
        // The first character is consumed before ']' is looked for, so "[]]" is a class holding
        // ']'.
        do {
            if (p == ms.pEnd)
                luaL_error(ms.state, "malformed pattern (missing ']')");
            // Skipping the escaped character keeps "%]" from ending the class.
            if (*(p++) == Escape && p < ms.pEnd)
                ++p;
        } while (*p != ']');
        // A class is read whole each time the matcher meets it.
        step(ms, quint64(p - begin));
        return p + 1;
    }
    default:
        return p;
    }
}

// The lower-case letter selects the test and an upper-case one inverts it: %D is true for
// everything that %d is not. Anything else after the escape stands for itself, so "%." matches
// only a dot.
bool matchClass(int c, int cl)
{
    bool res;
    switch (std::tolower(cl)) {
    case 'a': res = std::isalpha(c); break;
    case 'c': res = std::iscntrl(c); break;
    case 'd': res = std::isdigit(c); break;
    case 'g': res = std::isgraph(c); break;
    case 'l': res = std::islower(c); break;
    case 'p': res = std::ispunct(c); break;
    case 's': res = std::isspace(c); break;
    case 'u': res = std::isupper(c); break;
    case 'w': res = std::isalnum(c); break;
    case 'x': res = std::isxdigit(c); break;
    case 'z': res = (c == 0); break;
    default: return cl == c;
    }
    return std::isupper(cl) ? !res : res;
}

// Expects p at '[' and ec at the closing ']'. p is taken by reference and left where the scan
// stopped, which lets the caller charge for the characters actually read.
bool scanBracketClass(int c, const char*& p, const char* ec)
{
    bool sig = true;
    if (*(p + 1) == '^') {
        sig = false;
        ++p;
    }
    while (++p < ec) {
        if (*p == Escape) {
            ++p;
            // A hyphen forms a range only with a character after it inside the class. In "[a-z]" p
            // jumps from 'a' to 'z' and both ends are compared; in "[a-]" p + 2 is already ec, so
            // 'a' and '-' are plain members.
            if (matchClass(c, (unsigned char)*p))
                return sig;
        } else if (*(p + 1) == '-' && p + 2 < ec) {
            p += 2;
            if ((unsigned char)*(p - 2) <= c && c <= (unsigned char)*p)
                return sig;
        } else if ((unsigned char)*p == c) {
            return sig;
        }
    }
    return !sig;
}

// Every character of the class the test reads is a step: a class can be as
// long as the pattern.
bool matchBracketClass(Walk& ms, int c, const char* p, const char* ec)
{
    const char* const begin = p;
    const bool matched = scanBracketClass(c, p, ec);
    step(ms, 1 + quint64(p - begin));
    return matched;
}

// Tests one subject character against the item from p to ep. The end of the subject matches
// nothing, but the attempt still costs a step.
bool singleMatch(Walk& ms, const char* s, const char* p, const char* ep)
{
    step(ms);
    if (s >= ms.srcEnd)
        return false;
    const int c = (unsigned char)*s;
    switch (*p) {
    case '.': return true;
    case Escape: return matchClass(c, (unsigned char)*(p + 1));
    case '[': return matchBracketClass(ms, c, p, ep - 1);
    default: return (unsigned char)*p == c;
    }
}

// p points at the two delimiters after "%b". For "()" on "(a(b)c)" the open count goes 1, 2, 1, 0
// and the result lies just past the last ')'.
const char* matchBalance(Walk& ms, const char* s, const char* p)
{
    if (p >= ms.pEnd - 1)
        luaL_error(ms.state, "malformed pattern (missing arguments to '%%b')");
    if (s >= ms.srcEnd || *s != *p)
        return nullptr;
    const char b = *p;
    const char e = *(p + 1);
    int open = 1;
    const char* const begin = s;
    while (++s < ms.srcEnd) {
        // The closing delimiter is tested first, so with two equal delimiters the next occurrence
        // closes the pair instead of nesting.
        if (*s == e) {
            if (--open == 0) {
                step(ms, quint64(s - begin));
                return s + 1;
            }
        } else if (*s == b) {
            ++open;
        }
    }
    step(ms, quint64(s - begin));
    return nullptr;
}

// Takes as many repetitions as possible, then gives them back one at a time until the rest of the
// pattern fits. For "a*ab" on "aaab", i reaches 3, the rest fails there and succeeds at i = 2.
const char* maxExpand(Walk& ms, const char* s, const char* p, const char* ep)
{
    std::ptrdiff_t i = 0;
    while (singleMatch(ms, s + i, p, ep))
        ++i;
    // i is signed so that the loop can still try zero repetitions and then end at -1.
    while (i >= 0) {
        if (const char* res = match(ms, s + i, ep + 1))
            return res;
        --i;
    }
    return nullptr;
}

// Tries the rest of the pattern first and takes one more character only when that fails, so the
// shortest repetition wins.
const char* minExpand(Walk& ms, const char* s, const char* p, const char* ep)
{
    for (;;) {
        if (const char* res = match(ms, s, ep + 1))
            return res;
        if (!singleMatch(ms, s, p, ep))
            return nullptr;
        ++s;
    }
}

// Opens a capture and matches the rest of the pattern inside this call. On failure the level is
// taken back, so the next alternative sees the captures as they were before.
const char* startCapture(Walk& ms, const char* s, const char* p, std::ptrdiff_t what)
{
    const int level = ms.level;
    if (level >= MaxCaptures)
        luaL_error(ms.state, "too many captures");
    ms.capture[level].init = s;
    ms.capture[level].len = what;
    ms.level = level + 1;
    const char* res = match(ms, s, p);
    if (!res)
        --ms.level;
    return res;
}

const char* endCapture(Walk& ms, const char* s, const char* p)
{
    const int l = captureToClose(ms);
    ms.capture[l].len = s - ms.capture[l].init;
    const char* res = match(ms, s, p);
    // Reopening the capture lets an earlier repetition back up and reach the same ')' again with a
    // different length.
    if (!res)
        ms.capture[l].len = CapUnfinished;
    return res;
}

const char* matchCapture(Walk& ms, const char* s, int l)
{
    l = checkCapture(ms, l);
    const std::size_t len = std::size_t(ms.capture[l].len);
    // Comparison is charged by length: a captured text of 40 bytes costs 1 + 40 / 16 = 3 steps.
    step(ms, 1 + len / 16);
    // The remaining length is checked first, which keeps memcmp within the subject.
    if (std::size_t(ms.srcEnd - s) >= len && std::memcmp(ms.capture[l].init, s, len) == 0)
        return s + len;
    return nullptr;
}

// Returns the end of the match, or null if the pattern does not fit at s. Cases that need no
// backtracking advance s and p and loop with again set; the others recurse, and the recursive call
// handles the whole rest of the pattern.
const char* match(Walk& ms, const char* s, const char* p)
{
    // With MaxDepth at 200, the 201st nested call raises. The single exit below gives the level
    // back, so depth measures nesting and not the total number of calls.
    if (ms.depth-- == 0)
        luaL_error(ms.state, "pattern too complex");
    step(ms);
    for (;;) {
        if (p == ms.pEnd)
            break;
        bool again = false;
        switch (*p) {
        case '(':
            if (*(p + 1) == ')')
                s = startCapture(ms, s, p + 2, CapPosition);
            else
                s = startCapture(ms, s, p + 1, CapUnfinished);
            break;
        case ')':
            s = endCapture(ms, s, p + 1);
            break;
        case '$':
            // '$' anchors only as the last pattern character; anywhere else it is an ordinary
            // character.
            if (p + 1 != ms.pEnd)
                goto single;
            s = (s == ms.srcEnd) ? s : nullptr;
            break;
        case Escape:
            switch (*(p + 1)) {
            case 'b':
                s = matchBalance(ms, s, p + 2);
                if (s) {
                    // Skips the escape, the 'b' and both delimiters.
                    p += 4;
                    again = true;
                }
                break;
            case 'f': {
                p += 2;
                if (*p != '[')
                    luaL_error(ms.state, "missing '[' after '%%f' in pattern");
                const char* ep = classEnd(ms, p);
                // The start of the subject counts as preceded by a zero character, so a frontier
                // can match at the first position.
                const char previous = (s == ms.srcInit) ? '\0' : *(s - 1);
                // The subject ends with the interpreter's terminating zero.
                if (!matchBracketClass(ms, (unsigned char)previous, p, ep - 1)
                    && matchBracketClass(ms, (unsigned char)*s, p, ep - 1)) {
                    p = ep;
                    again = true;
                } else {
                    s = nullptr;
                }
                break;
            }
            case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9':
                s = matchCapture(ms, s, (unsigned char)*(p + 1));
                if (s) {
                    p += 2;
                    again = true;
                }
                break;
            default:
                goto single;
            }
            break;
        default:
        single: {
            const char* ep = classEnd(ms, p);
            if (!singleMatch(ms, s, p, ep)) {
                // The item did not match, but these suffixes allow zero occurrences, so matching
                // goes on after the suffix. '+' is absent because it needs at least one.
                if (*ep == '*' || *ep == '?' || *ep == '-') {
                    p = ep + 1;
                    again = true;
                } else {
                    s = nullptr;
                }
            } else {
                switch (*ep) {
                case '?':
                    // Taking the character is tried first; only if the rest then fails is the item
                    // skipped.
                    if (const char* res = match(ms, s + 1, ep + 1)) {
                        s = res;
                    } else {
                        p = ep + 1;
                        again = true;
                    }
                    break;
                case '+':
                    // The first required occurrence has just been matched, so expansion starts one
                    // character later and may add none.
                    s = maxExpand(ms, s + 1, p, ep);
                    break;
                case '*':
                    s = maxExpand(ms, s, p, ep);
                    break;
                case '-':
                    s = minExpand(ms, s, p, ep);
                    break;
                default:
                    ++s;
                    p = ep;
                    again = true;
                }
            }
            break;
        }
        }
        if (!again)
            break;
    }
    ++ms.depth;
    return s;
}

// Leaves level and depth unset, so restart must run before match. A leading '^' has to be removed
// from both p and lp beforehand, since the pattern end is computed from them.
void prepare(Walk& ms, lua_State* state, MyLuaPatternGuard::Charge charge, const char* s, std::size_t ls,
             const char* p, std::size_t lp)
{
    ms.state = state;
    ms.charge = charge;
    ms.srcInit = s;
    ms.srcEnd = s + ls;
    ms.pEnd = p + lp;
    ms.pending = 0;
}

// Old capture entries stay in the array; with level at 0 they are out of reach until they are
// opened again.
void restart(Walk& ms)
{
    ms.level = 0;
    ms.depth = MaxDepth;
}

// strpbrk and strlen stop at a zero byte, so the pattern is checked piece by piece. For "a\0b"
// with length 3, upto goes 0, 2, 4 and both pieces are examined.
bool noSpecials(const char* p, std::size_t lp)
{
    std::size_t upto = 0;
    do {
        if (std::strpbrk(p + upto, Specials))
            return false;
        upto += std::strlen(p + upto) + 1;
    } while (upto <= lp);
    return true;
}

// The library's plain search: memchr for the first byte, memcmp for the rest.
void walkPlain(Walk& ms, const char* s1, std::size_t l1, const char* s2, std::size_t l2)
{
    if (l2 == 0 || l2 > l1)
        return;
    // memchr covers the first byte, so l2 becomes the length of the rest and l1 the number of
    // possible start positions: 10 and 3 turn into 8 and 2.
    --l2;
    l1 -= l2;
    const char* init;
    while (l1 > 0 && (init = static_cast<const char*>(std::memchr(s1, *s2, l1))) != nullptr) {
        ++init;
        // The charge covers the bytes memchr passed over and the comparison that follows, at a
        // lower rate than matcher steps because both run over blocks of memory.
        step(ms, 1 + quint64(init - s1) / 64 + l2 / 32);
        if (std::memcmp(init, s2 + 1, l2) == 0)
            return;
        l1 -= std::size_t(init - s1);
        s1 = init;
    }
}

// Turns a negative position into one counted from the start: with length 5, -1 gives 5 and -9
// gives 0. Negating as unsigned also works for the smallest integer.
lua_Integer relativePosition(lua_Integer pos, std::size_t len)
{
    if (pos >= 0)
        return pos;
    if (0u - std::size_t(pos) > len)
        return 0;
    return lua_Integer(len) + pos + 1;
}

// The subject and pattern arguments every pattern function starts with.
struct Arguments
{
    const char* s;
    std::size_t ls;
    const char* p;
    std::size_t lp;
};

Arguments subjectAndPattern(lua_State* state)
{
    Arguments arguments{nullptr, 0, nullptr, 0};
    // Wrong argument types raise here, before anything is charged. The pointers stay valid because
    // the strings remain on the Lua stack during the walk.
    arguments.s = luaL_checklstring(state, 1, &arguments.ls);
    arguments.p = luaL_checklstring(state, 2, &arguments.lp);
    return arguments;
}

// The run's charge callback (upvalue 2), told that a pattern call starts;
// raises when the run is already over its limits.
MyLuaPatternGuard::Charge startCharging(lua_State* state)
{
    const auto charge = *static_cast<MyLuaPatternGuard::Charge*>(lua_touserdata(state, lua_upvalueindex(2)));
    // Zero steps only ask whether the run may continue.
    if (!charge(state, 0))
        luaL_error(state, LimitText);
    return charge;
}

// Calls the library's own function (upvalue 1) with the arguments as given.
int callOriginal(lua_State* state)
{
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    // The function was moved below its arguments, so the top minus one is the argument count. With
    // every result kept, what remains on the stack is exactly what the wrapper returns.
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

int findOrMatch(lua_State* state, bool find)
{
    auto [s, ls, p, lp] = subjectAndPattern(state);
    const lua_Integer init = relativePosition(luaL_optinteger(state, 3, 1), ls);
    const MyLuaPatternGuard::Charge charge = startCharging(state);
    Walk ms;
    // A start beyond the position just after the subject needs no walk; the library call alone
    // answers it.
    if (init <= lua_Integer(ls) + 1) {
        const std::size_t start = init < 1 ? 0 : std::size_t(init - 1);
        // Only find has a plain search, chosen by its fourth argument or by a pattern without
        // special characters.
        if (find && (lua_toboolean(state, 4) || noSpecials(p, lp))) {
            prepare(ms, state, charge, s, ls, p, lp);
            walkPlain(ms, s + start, ls - start, p, lp);
        } else {
            const bool anchor = (*p == '^');
            if (anchor) {
                ++p;
                --lp;
            }
            prepare(ms, state, charge, s, ls, p, lp);
            const char* s1 = s + start;
            // The end of the subject is tried as a start too, since an empty match can occur
            // there. An anchored pattern gets one attempt.
            do {
                restart(ms);
                if (match(ms, s1, p))
                    break;
            } while (s1++ < ms.srcEnd && !anchor);
        }
        // Short walks never fill a batch, so without this their steps would go unreported.
        flush(ms);
    }
    return callOriginal(state);
}

int guardedFind(lua_State* state)
{
    return findOrMatch(state, true);
}

int guardedMatch(lua_State* state)
{
    return findOrMatch(state, false);
}

// A leading '^' is not stripped here, so the matcher treats it as an ordinary character.
int guardedGmatch(lua_State* state)
{
    const auto [s, ls, p, lp] = subjectAndPattern(state);
    const MyLuaPatternGuard::Charge charge = startCharging(state);
    // The iterator the library returns does all its work later, in C: the walk
    // covers the whole iteration now.
    Walk ms;
    prepare(ms, state, charge, s, ls, p, lp);
    const char* src = s;
    const char* last = nullptr;
    while (src <= ms.srcEnd) {
        restart(ms);
        const char* e = match(ms, src, p);
        // An empty match right where the previous one ended is not accepted. With "%a*" on "abc"
        // the first match ends at 3, the empty one there is refused and src moves past the end.
        if (e && e != last)
            src = last = e;
        else
            ++src;
    }
    flush(ms);
    return callOriginal(state);
}

int guardedGsub(lua_State* state)
{
    auto [src, ls, p, lp] = subjectAndPattern(state);
    const int tr = lua_type(state, 3);
    // The default allows one match per character plus an empty one at the end.
    const lua_Integer maxCount = luaL_optinteger(state, 4, lua_Integer(ls) + 1);
    luaL_argcheck(state, tr == LUA_TNUMBER || tr == LUA_TSTRING || tr == LUA_TFUNCTION || tr == LUA_TTABLE, 3,
                  "string/function/table expected");
    const MyLuaPatternGuard::Charge charge = startCharging(state);
    // A replacement text is read once per match, whatever it adds.
    std::size_t replacementLength = 0;
    // Only a string or number has a length known in advance; for a function or table it stays 0
    // and each match is charged one step. A number is converted to a string in its stack slot.
    if (tr == LUA_TSTRING || tr == LUA_TNUMBER)
        lua_tolstring(state, 3, &replacementLength);
    const bool anchor = (*p == '^');
    if (anchor) {
        ++p;
        --lp;
    }
    Walk ms;
    prepare(ms, state, charge, src, ls, p, lp);
    const char* last = nullptr;
    lua_Integer count = 0;
    while (count < maxCount) {
        restart(ms);
        const char* e = match(ms, src, p);
        // Only accepted matches count towards the limit. Otherwise the walk moves on one
        // character, or stops at the end of the subject.
        if (e && e != last) {
            ++count;
            step(ms, 1 + replacementLength / 8);
            src = last = e;
        } else if (src < ms.srcEnd) {
            ++src;
        } else {
            break;
        }
        if (anchor)
            break;
    }
    flush(ms);
    return callOriginal(state);
}

// The library copies an empty text and separator n times, for any n.
int guardedRep(lua_State* state)
{
    std::size_t l = 0;
    std::size_t lsep = 0;
    luaL_checklstring(state, 1, &l);
    // The count is still checked for type, so the shortcut below raises on a bad argument as the
    // library would.
    luaL_checkinteger(state, 2);
    luaL_optlstring(state, 3, "", &lsep);
    // With nothing to copy the result is empty for every count, so the library's loop is skipped.
    // Any other input goes to the library unchanged.
    if (l + lsep == 0) {
        lua_pushliteral(state, "");
        return 1;
    }
    return callOriginal(state);
}

} // namespace MyLuaPatternGuardDetail

// Expects the string table on top of the stack and leaves the stack as it found it. A second call
// on the same table would wrap the wrappers and charge the work twice.
void MyLuaPatternGuard::install(lua_State* state, Charge charge)
{
    using namespace MyLuaPatternGuardDetail;
    const struct
    {
        const char* name;
        lua_CFunction guarded;
    } functions[] = {{"find", &guardedFind},
                     {"match", &guardedMatch},
                     {"gmatch", &guardedGmatch},
                     {"gsub", &guardedGsub},
                     {"rep", &guardedRep}};
    const int table = lua_gettop(state);
    // One userdata holds the callback for all five closures; being their upvalue keeps it alive as
    // long as any of them exists.
    auto* box = static_cast<Charge*>(lua_newuserdata(state, sizeof(Charge)));
    *box = charge;
    for (const auto& function : functions) {
        lua_getfield(state, table, function.name);
        // The original function is on top and the box just below it, so copying the box up makes
        // the function upvalue 1 and the box upvalue 2, the order the wrappers rely on.
        lua_pushvalue(state, -2);
        lua_pushcclosure(state, function.guarded, 2);
        lua_setfield(state, table, function.name);
    }
    lua_pop(state, 1);
}
