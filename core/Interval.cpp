#include "Interval.h"
#include <algorithm>
#include <cmath>

Interval wilsonInterval(qint64 wins, qint64 n, double z)
{
    if (n <= 0)
        return {0, 1};
    const double share = double(wins) / double(n);
    const double z2n = z * z / double(n);
    const double centre = (share + z2n / 2) / (1 + z2n);
    const double half = z / (1 + z2n) * std::sqrt(share * (1 - share) / double(n) + z2n / (4 * double(n)));
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}
