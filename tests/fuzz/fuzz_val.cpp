// The numeric reading of a text, and the rounding that turns it into a price.
#include "FuzzSupport.h"
#include "Text.h"
#include <cmath>
#include <cstring>

static void checkRounding(double x)
{
    std::optional<int> r = roundToInt(x);
    if (!std::isfinite(x) || x < -2147483648.5 || x > 2147483647.5) {
        FUZZ_CHECK(!r, "a value outside the 32-bit range was rounded");
        return;
    }
    if (!r) {
        // Only the halves just outside the range may round out of it.
        FUZZ_CHECK(x <= -2147483648.5 || x >= 2147483647.5, "a value inside the range was refused");
        return;
    }
    const double d = double(*r) - x;
    FUZZ_CHECK(std::fabs(d) <= 0.5, "rounded to a far integer");
    if (std::fabs(d) == 0.5)
        FUZZ_CHECK(*r % 2 == 0, "a half was not rounded to even");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(bytesOf(data, size));
    const double v = numericValue(text);
    FUZZ_CHECK(!std::isnan(v), "a text read as NaN");
    bool anyDigit = false;
    for (QChar c : text)
        if (c.unicode() < 0x80 && std::isxdigit(int(c.unicode())))
            anyDigit = true;
    if (!anyDigit)
        FUZZ_CHECK(v == 0, "a text without a digit read as a number");
    checkRounding(v);

    // Every double, NaN and the infinities included, straight from the bytes.
    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        checkRounding(x);
    }
    return 0;
}
