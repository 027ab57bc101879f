#include "YearCode.h"
#include <QCoreApplication>
#include "Cp932.h"
#include "Fields.h"
#include "GameSizes.h"
#include <QCryptographicHash>
#include <QtEndian>

namespace {

constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kBase = 32;
constexpr int kUnitBits = 7;
constexpr int kHashBits = 20;
constexpr int kSeedBits = 48;
constexpr int kYearCharacters = 15; // 75 bits: the hash, the units and the seed
// The version, the year and the check.
constexpr int kCodeCharacters = 1 + kYearCharacters + 1;
// A code without a version: the year and Luhn's check.
constexpr int kUnversionedCharacters = kYearCharacters + 1;
constexpr int kGroup = 4;
// The versions one character holds; 0 is never written in the long form.
constexpr int kMostVersion = kBase - 1;

// The rules a code's version plays.
int rulesOf(int version) { return version == 0 ? kRulesOfUnversionedCodes : version; }

// Each character stands for itself alone: toUpper would read ı as I and ſ as S.
int valueOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x80)
        return -1;
    const char upper = u >= 'a' && u <= 'z' ? char(u - 'a' + 'A') : char(u);
    if (upper == 'O')
        return 0;
    if (upper == 'I' || upper == 'L')
        return 1;
    for (int v = 0; v < kBase; ++v)
        if (kAlphabet[v] == upper)
            return v;
    return -1;
}

// Luhn's check over an alphabet of 32, the codes without a version: it
// catches every single wrong character and every swap of neighbours but 0
// and Z.
int luhnCheck(const int *values, int count)
{
    int sum = 0;
    int factor = 2;
    for (int k = count - 1; k >= 0; --k) {
        const int addend = factor * values[k];
        sum += addend / kBase + addend % kBase;
        factor = factor == 2 ? 1 : 2;
    }
    return (kBase - sum % kBase) % kBase;
}

// The characters as elements of GF(32) (x^5 + x^2 + 1, whose x has order
// 31): the check is the sum of character k times x^(count - k). Every weight
// is another nonzero element, so a wrong character changes the sum, and so
// does a swap of any two different characters (it adds their difference
// times the sum of two different weights).
int fieldCheck(const int *values, int count)
{
    int sum = 0;
    for (int k = 0; k < count; ++k) {
        sum ^= values[k];
        sum <<= 1;
        if (sum & kBase)
            sum ^= 0b100101;
    }
    return sum;
}

// Reads the first eight bytes with the highest first and keeps the top bits. bits must be 1 to 64,
// since a shift by 64 is undefined.
quint64 firstBits(const QByteArray &digest, int bits)
{
    quint64 v = 0;
    for (int k = 0; k < 8; ++k)
        v = (v << 8) | quint8(digest.at(k));
    return v >> (64 - bits);
}

// The hash of the codes without a version: the table's bytes as its file
// holds them (its 185 fields, quoted, in code page 932), descriptions and all.
std::uint32_t unversionedTableHash(const EventTable &table)
{
    QStringList list;
    for (const auto &event : table)
        for (const QString &field : event)
            list.append(field);
    const QString text = fields::join(list);
    // A table typed in the editor may hold what code page 932 cannot: hash its UTF-8 then.
    const cp932::Encoded bytes = cp932::encode(text);
    const QByteArray digest = QCryptographicHash::hash(bytes.bytes.value_or(text.toUtf8()), QCryptographicHash::Sha256);
    return std::uint32_t(firstBits(digest, kHashBits));
}

// The 75 bits of a year: the hash above the units above the seed.
unsigned __int128 yearBits(const YearCode &code)
{
    unsigned __int128 n = code.seed;
    n |= (unsigned __int128)(code.startUnits - kFewestUnits) << kSeedBits;
    n |= (unsigned __int128)(code.tableHash & ((1u << kHashBits) - 1)) << (kSeedBits + kUnitBits);
    return n;
}

// The year a code's fifteen year characters hold, under a version; none
// when its units are outside the slider's range.
std::optional<YearCode> yearOf(const int *year, int version)
{
    unsigned __int128 n = 0;
    for (int k = 0; k < kYearCharacters; ++k)
        n = n * kBase + unsigned(year[k]);
    YearCode code;
    code.version = version;
    code.seed = std::uint64_t(n & ((std::uint64_t(1) << kSeedBits) - 1));
    code.startUnits = kFewestUnits + int((n >> kSeedBits) & ((1u << kUnitBits) - 1));
    code.tableHash = std::uint32_t(n >> (kSeedBits + kUnitBits));
    if (code.startUnits > kMostUnits)
        return std::nullopt;
    return code;
}

} // namespace

std::uint32_t tableHash(const EventTable &table)
{
    // As the game reads them: "150" and "150.0" set the same price, and any
    // cell that keeps last month's price keeps it whatever it says.
    const Events events = readEvents(table);
    QByteArray bytes;
    auto put = [&bytes](std::int32_t v) {
        char le[4];
        qToLittleEndian(v, le);
        bytes.append(le, 4);
    };
    for (int j = 0; j < kAssets; ++j)
        put(events.opening[j]);
    for (int i = 1; i <= kSquares; ++i)
        for (const PriceCell &cell : events.event[i].price) {
            bytes.append(char(cell.keep));
            put(cell.keep ? 0 : cell.value);
        }
    return std::uint32_t(firstBits(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256), kHashBits));
}

bool codeFitsTable(const YearCode &code, const EventTable &table)
{
    return code.tableHash == (code.version == 0 ? unversionedTableHash(table) : tableHash(table));
}

int writeCodeText(const YearCode &code, char *out)
{
    if (code.seed >= kCodeSeeds || code.startUnits < kFewestUnits || code.startUnits > kMostUnits || code.version < 0
        || code.version > kMostVersion)
        return 0;
    const bool versioned = code.version > 0;
    const int count = versioned ? kCodeCharacters : kUnversionedCharacters;
    int values[kCodeCharacters];
    int *year = values + (versioned ? 1 : 0);
    values[0] = code.version;
    unsigned __int128 n = yearBits(code);
    for (int k = kYearCharacters - 1; k >= 0; --k) {
        year[k] = int(n % kBase);
        n /= kBase;
    }
    values[count - 1] = versioned ? fieldCheck(values, count - 1) : luhnCheck(values, count - 1);
    // Four groups: the first takes the version.
    const int firstGroup = count - 3 * kGroup;
    char *p = out;
    for (int k = 0; k < count; ++k) {
        if (k >= firstGroup && (k - firstGroup) % kGroup == 0)
            *p++ = '-';
        *p++ = kAlphabet[values[k]];
    }
    return int(p - out);
}

QString codeText(const YearCode &code)
{
    char text[kCodeTextLength];
    return QString::fromLatin1(text, writeCodeText(code, text));
}

CodeReading readCode(const QString &text)
{
    CodeReading r;
    int values[kCodeCharacters];
    int count = 0;
    for (QChar c : text) {
        if (c.isSpace() || c == u'-')
            continue;
        const int v = valueOf(c);
        if (v < 0) {
            r.error = QCoreApplication::translate("YearCode", "コードに使えない文字「%1」があります。").arg(c);
            return r;
        }
        if (count < kCodeCharacters)
            values[count] = v;
        count += 1;
    }
    if (count != kCodeCharacters && count != kUnversionedCharacters) {
        r.error = QCoreApplication::translate("YearCode", "コードは%1文字です（入力は%2文字）。").arg(kCodeCharacters).arg(count);
        return r;
    }
    const bool versioned = count == kCodeCharacters;
    const int check = versioned ? fieldCheck(values, count - 1) : luhnCheck(values, count - 1);
    // A version 0 is never written in full: only a mistyped code holds one.
    if (check != values[count - 1] || (versioned && values[0] == 0)) {
        r.error = QCoreApplication::translate("YearCode", "コードのどこかが打ちまちがえられています（確かめの文字が合いません）。");
        return r;
    }
    const int *year = values + (versioned ? 1 : 0);
    const std::optional<YearCode> read = yearOf(year, versioned ? values[0] : 0);
    if (read) {
        r.code = *read;
    } else {
        // Its other fields, for the message of another version's code.
        r.code.version = versioned ? values[0] : 0;
        r.code.startUnits = kMostUnits + 1;
    }
    if (rulesOf(r.code.version) != kRulesVersion) {
        r.status = CodeReading::OtherRules;
        r.error = QCoreApplication::translate("YearCode", "このコードは別の版の規則（版%1）のものです。"
                                                          "このプログラムの規則は版%2なので、同じ一年になりません。")
                      .arg(r.code.version)
                      .arg(kRulesVersion);
        return r;
    }
    if (r.code.startUnits > kMostUnits) {
        r.error = QCoreApplication::translate("YearCode", "コードのどこかが打ちまちがえられています（開始資金が範囲の外です）。");
        return r;
    }
    r.status = CodeReading::Ok;
    return r;
}

bool slipOfACodeFitting(const YearCode &code, const EventTable &table)
{
    if (code.version != 0)
        return false;
    char text[kCodeTextLength];
    const int length = writeCodeText(code, text);
    int typed[kUnversionedCharacters];
    int count = 0;
    for (int k = 0; k < length; ++k)
        if (text[k] != '-')
            typed[count++] = valueOf(QChar(text[k]));
    if (count != kUnversionedCharacters)
        return false;
    const std::uint32_t oldHash = unversionedTableHash(table);
    const std::uint32_t newHash = tableHash(table);
    // Two characters swapped: Luhn's check misses a swap of two that are not neighbours.
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j) {
            if (typed[i] == typed[j])
                continue;
            int values[kUnversionedCharacters];
            std::copy(typed, typed + count, values);
            std::swap(values[i], values[j]);
            if (luhnCheck(values, count - 1) != values[count - 1])
                continue;
            if (const auto year = yearOf(values, 0); year && year->tableHash == oldHash)
                return true;
        }
    // A code of this program's with a character dropped: its version comes first.
    for (int at = 0; at <= count; ++at)
        for (int v = 0; v < kBase; ++v) {
            int values[kCodeCharacters];
            std::copy(typed, typed + at, values);
            values[at] = v;
            std::copy(typed + at, typed + count, values + at + 1);
            if (values[0] == 0 || rulesOf(values[0]) != kRulesVersion || fieldCheck(values, kCodeCharacters - 1) != values[kCodeCharacters - 1])
                continue;
            if (const auto year = yearOf(values + 1, values[0]); year && year->tableHash == newHash)
                return true;
        }
    return false;
}

std::uint64_t seedOfTheDay(const QDate &date, std::uint32_t tableHash)
{
    const QByteArray key = date.toString(Qt::ISODate).toLatin1() + ':' + QByteArray::number(tableHash);
    return firstBits(QCryptographicHash::hash(key, QCryptographicHash::Sha256), kSeedBits);
}
