/*
 * Shows one given sentence in a small window that never takes the focus. The two static functions
 * write the sentences, for a code or for today's date; the constructor takes whichever the caller
 * picked.
 */
#include "YearLine.h"
#include "Accessibility.h"
#include "GameSizes.h"
#include "OwnWindowPlace.h"
#include "Text.h"
#include <QLabel>
#include <QVBoxLayout>

QString YearLine::codeLine(const YearCode &code)
{
    // Both values go into one arg() call, so neither is searched for place markers in its turn.
    return tr("コード %1 の一年を遊びます（開始資金はコードの%2）。").arg(codeText(code), yenText(startCashOf(code.startUnits)));
}

QString YearLine::todayLine(const QDate &today)
{
    const QString date = tr("%1年%2月%3日").arg(today.year()).arg(today.month()).arg(today.day());
    return tr("今日（%1）の一年を遊びます。同じイベントファイルなら、今日はだれでも同じ一年です。").arg(date);
}

YearLine::YearLine(const QString &line)
{
    setObjectName(QStringLiteral("YearLine"));
    setWindowTitle(tr("この一年"));
    // CustomizeWindowHint turns off the default title bar buttons, and no close button is asked
    // for.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    label_ = new QLabel(line, this);
    label_->setObjectName(QStringLiteral("yearLine"));
    label_->setTextInteractionFlags(Qt::NoTextInteraction);
    layout->addWidget(label_);
    makeAccessible(this);
    adjustSize();
}

QString YearLine::line() const { return label_->text(); }

void YearLine::standBeside(const QWidget *w) { placeOwnWindow(this, w); }
