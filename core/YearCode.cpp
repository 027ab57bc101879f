/*
 * Packs a year's seed, units and table hash into one 75-bit number and writes it as fifteen
 * base-32 digits plus a check digit; readCode undoes the same layout. From the low end the number
 * holds 48 bits of seed, 7 of units and 20 of hash, so writer and reader must change together. The
 * hash of a table and the seed of a day both come from the leading bits of a SHA-256 digest.
 */
#include "YearCode.h"
#include <QCoreApplication>
#include "Cp932.h"
#include "Fields.h"
#include "GameSizes.h"
#include <QCryptographicHash>

namespace {

constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kBase = 32;
constexpr int kPayloadCharacters = 15; // 75 bits
constexpr int kCodeCharacters = kPayloadCharacters + 1;
constexpr int kUnitBits = 7;
constexpr int kHashBits = 20;
constexpr int kSeedBits = 48;

int valueOf(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    if (u == u'O')
        return 0;
    if (u == u'I' || u == u'L')
        return 1;
    for (int v = 0; v < kBase; ++v)
        if (kAlphabet[v] == u)
            return v;
    return -1;
}

// Luhn's check over an alphabet of 32: it catches every single wrong
// character and nearly every swap of two neighbours.
int checkValue(const int *values, int count)
{
    // Counted from the right, every other value is doubled, and the two base-32 digits of the
    // product are added: 20 doubled is 40, which adds 1 + 8 = 9.
    int sum = 0;
    int factor = 2;
    for (int k = count - 1; k >= 0; --k) {
        const int addend = factor * values[k];
        sum += addend / kBase + addend % kBase;
        factor = factor == 2 ? 1 : 2;
    }
    // The check digit itself has weight 1, so it fills the sum up to a multiple of 32: a sum of 70
    // leaves 6 and gives 26. The outer remainder turns 32 into 0 when nothing is left over.
    return (kBase - sum % kBase) % kBase;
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

} // namespace

std::uint32_t tableHash(const EventTable &table)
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

bool writeCodeText(const YearCode &code, char *out)
{
    // Checked before anything is written, so a refused code leaves out untouched.
    if (code.seed >= kCodeSeeds || code.startUnits < kFewestUnits || code.startUnits > kMostUnits)
        return false;
    unsigned __int128 n = code.seed;
    n |= (unsigned __int128)(code.startUnits - kFewestUnits) << kSeedBits;
    // The mask keeps the hash inside its 20 bits; more would run past the fifteen digits.
    n |= (unsigned __int128)(code.tableHash & ((1u << kHashBits) - 1)) << (kSeedBits + kUnitBits);
    int values[kCodeCharacters];
    // Filled from the last digit back, so the hash's top bits come first in the text.
    for (int k = kPayloadCharacters - 1; k >= 0; --k) {
        values[k] = int(n % kBase);
        n /= kBase;
    }
    values[kPayloadCharacters] = checkValue(values, kPayloadCharacters);
    for (int k = 0; k < kCodeCharacters; ++k) {
        if (k > 0 && k % 4 == 0)
            *out++ = '-';
        *out++ = kAlphabet[values[k]];
    }
    return true;
}

QString codeText(const YearCode &code)
{
    // No terminating zero is written, so the length goes along with the buffer.
    char text[kCodeTextLength];
    return writeCodeText(code, text) ? QString::fromLatin1(text, kCodeTextLength) : QString();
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
        // Characters past the sixteenth are counted but not stored, so the message can give the
        // true number.
        if (count < kCodeCharacters)
            values[count] = v;
        count += 1;
    }
    if (count != kCodeCharacters) {
        r.error = QCoreApplication::translate("YearCode", "コードは%1文字です（入力は%2文字）。").arg(kCodeCharacters).arg(count);
        return r;
    }
    if (checkValue(values, kPayloadCharacters) != values[kPayloadCharacters]) {
        r.error = QCoreApplication::translate("YearCode", "コードのどこかが打ちまちがえられています（確かめの文字が合いません）。");
        return r;
    }
    unsigned __int128 n = 0;
    for (int k = 0; k < kPayloadCharacters; ++k)
        n = n * kBase + unsigned(values[k]);
    r.code.seed = std::uint64_t(n & ((std::uint64_t(1) << kSeedBits) - 1));
    r.code.startUnits = kFewestUnits + int((n >> kSeedBits) & ((1u << kUnitBits) - 1));
    r.code.tableHash = std::uint32_t(n >> (kSeedBits + kUnitBits));
    // Seven bits hold offsets up to 127, more than the slider's range, so a matching check digit
    // does not prove the units.
    if (r.code.startUnits > kMostUnits) {
        r.error = QCoreApplication::translate("YearCode", "コードのどこかが打ちまちがえられています（開始資金が範囲の外です）。");
        return r;
    }
    r.status = CodeReading::Ok;
    return r;
}

std::uint64_t seedOfTheDay(const QDate &date, std::uint32_t tableHash)
{
    const QByteArray key = date.toString(Qt::ISODate).toLatin1() + ':' + QByteArray::number(tableHash);
    return firstBits(QCryptographicHash::hash(key, QCryptographicHash::Sha256), kSeedBits);
}
