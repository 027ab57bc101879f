/*
 * Fills each declared option's help with its figures, builds the Qt parser entry from it, spells
 * out the alternatives a value takes and reads numbers strictly. description() recognises special
 * options by address, so it must be called on the declared objects: a copy would miss its figures.
 */
#include "LabOptions.h"
#include "AdviseCommand.h"
#include "DoctorCommand.h"
#include "TuneCommand.h"
#include "TableDoctor.h"
#include "Policy.h"
#include "Text.h"
#include <QCoreApplication>
#include <algorithm>

QString LabOption::description() const
{
    QString text = QCoreApplication::translate("SimulationCommand", help);
    // The help counts the options after --simulate itself, hence one less than the list.
    if (this == &kSimulateOption)
        return text.arg(kLabOptions.size() - 1);
    // The bounds of the commands that keep every year or future they play.
    if (this == &kPolicyOption)
        return text.arg(kMostUnitsATrade).arg(kCoachFutures);
    if (this == &kAdviseOption)
        return text.arg(groupedDecimal(kMostFutures));
    if (this == &kDoctorOption)
        return text.arg(groupedDecimal(doctor::kMostYears), groupedDecimal(kDoctorYears));
    if (this == &kTuneOption)
        return text.arg(groupedDecimal(kMostGames), groupedDecimal(kTuneYears));
    if (number) {
        text = text.arg(lowest).arg(highest);
        // lowest and highest have taken %1 and %2, so the default lands in %3.
        if (byDefault)
            text = text.arg(*byDefault);
    }
    return text;
}

QString LabOption::valuesTaken() const
{
    QStringList values;
    // "yen|hold:J|coach" is listed as "yen、hold:0～hold:3 と coach": the J is chopped and replaced
    // by the first and last asset.
    for (QString v : QString::fromLatin1(valueName).split(u'|')) {
        if (v.endsWith(QLatin1String(":J"))) {
            v.chop(1);
            v = QCoreApplication::translate("SimulationCommand", "%1～%2").arg(v + u'0', v + QString::number(kAssets - 1));
        }
        values << v;
    }
    QString list = values.value(0);
    for (qsizetype k = 1; k < values.size(); ++k)
        list = k + 1 < values.size() ? QCoreApplication::translate("SimulationCommand", "%1、%2").arg(list, values.at(k))
                                     : QCoreApplication::translate("SimulationCommand", "%1 と %2").arg(list, values.at(k));
    return QCoreApplication::translate("SimulationCommand", "使えるのは %1 です。").arg(list);
}

QCommandLineOption LabOption::commandLineOption() const
{
    return QCommandLineOption(name(), description(), QString::fromLatin1(valueName));
}

std::optional<quint64> LabOption::numberOf(const QString &text) const
{
    bool ok = false;
    // A number too big for 64 bits clears ok and is refused. The 0x80 test below turns away
    // non-ASCII digits, which isDigit accepts.
    const quint64 v = text.toULongLong(&ok, 10);
    // toULongLong takes a sign and blanks; an option takes digits only.
    if (!ok || text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c.unicode() < 0x80; })
        || v < lowest || v > highest)
        return std::nullopt;
    return v;
}
