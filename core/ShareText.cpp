#include "ShareText.h"
#include "Text.h"
#include <QCoreApplication>
#include <QRegularExpression>

namespace {

QString markText(ReviewMark mark)
{
    // A month without a mistake has a mark of its own, so that the months stay countable.
    return mark == ReviewMark::None ? QCoreApplication::translate("ShareText", "○") : QLatin1String(reviewMarkText(mark));
}

} // namespace

QString fieldScoreText(const FieldScore &s)
{
    QString score = QCoreApplication::translate("ShareText", "顔ぶれ%1人のうち%2人に勝ち").arg(s.field).arg(beatenText(s));
    if (s.againstMedianShare) {
        const double share = *s.againstMedianShare;
        score += QCoreApplication::translate("ShareText", "（真ん中より%1）").arg((share > 0 ? QStringLiteral("+") : QString()) + percentText(share));
    }
    return score;
}

QString shareText(const ShareFacts &f)
{
    QString t = QCoreApplication::translate("ShareText", "ZELMORA 一年 %1").arg(codeText(f.code)) + u'\n';
    t += fieldScoreText(f.score) + u'\n';
    QStringList marks;
    for (ReviewMark m : f.marks)
        marks << markText(m);
    t += marks.join(u' ');
    QStringList told;
    if (f.coached)
        told << QCoreApplication::translate("ShareText", "助言あり");
    if (f.resumed)
        told << QCoreApplication::translate("ShareText", "再開あり");
    if (!told.isEmpty())
        t += u'\n' + told.join(QCoreApplication::translate("ShareText", "・"));
    return t;
}

std::optional<CodeReading> codeInText(const QString &text)
{
    const CodeReading whole = readCode(text);
    if (whole.status == CodeReading::Ok)
        return whole;
    // Not inside a longer run before it; after it, a line pasted whole may
    // run on into the next one's words, and the check character decides.
    static const QRegularExpression shape(QStringLiteral("(?<![0-9A-Za-z])(?:[0-9A-Za-z]{5}|[0-9A-Za-z]{4})(?:-[0-9A-Za-z]{4}){3}"));
    std::optional<CodeReading> first;
    for (auto it = shape.globalMatch(text); it.hasNext();) {
        const CodeReading r = readCode(it.next().captured(0));
        if (r.status == CodeReading::Ok)
            return r;
        if (!first)
            first = r;
    }
    return first;
}
