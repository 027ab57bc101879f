#pragma once
// The interval every figure that rests on chance is shown with.
#include <QtGlobal>

// Two-sided 95 %: the normal distribution's 97.5 % point.
constexpr double kInterval95 = 1.96;

struct Interval {
    double low = 0;
    double high = 0;
};

// Wilson's interval of a share won of n tries. It stays inside 0 to 1 and
// keeps a width at either end, where share ± 1.96 standard errors would
// claim certainty from a finite count.
Interval wilsonInterval(qint64 wins, qint64 n, double z = kInterval95);
