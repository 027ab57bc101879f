#include "Accessibility.h"
#include "GameState.h"
#include "GameWindow.h"
#include "Sliders.h"
#include "Text.h"
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

// The context of every text here, for lupdate and for the translation alike.
class Accessibility {
    Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

// The keys of one window, seen as they reach the window: a key that the
// control with the focus takes for itself (a slider's arrows, a box's
// typing) never gets here.
class WindowKeys : public QObject {
public:
    explicit WindowKeys(QWidget *window) : QObject(window), window_(window)
    {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
    }

    // Without a meta-object of its own, it is found by its name.
    static WindowKeys *of(QWidget *window)
    {
        if (auto *keys = window->findChild<QObject *>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
            return static_cast<WindowKeys *>(keys);
        return new WindowKeys(window);
    }
    static constexpr const char *kName = "zelmoraWindowKeys";

    QHash<int, std::function<void()>> actions;
    QPointer<QAbstractButton> defaultButton;
    bool entersPress = false;
    QList<QObject *> enterBoxes;

    // Enter in box presses the default button too, before the box takes it for a new line.
    void pressOnEnterIn(QWidget *box)
    {
        enterBoxes.append(box);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const bool inBox = enterBoxes.contains(watched);
        if (watched != window_ && !inBox)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier)
            return false;
        if (entersPress && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            return pressForEnter();
        if (inBox)
            return false;
        const auto action = actions.constFind(key->key());
        if (action == actions.constEnd())
            return false;
        (*action)();
        return true;
    }

private:
    bool pressForEnter()
    {
        if (auto *focused = qobject_cast<QAbstractButton *>(window_->focusWidget())) {
            if (focused->isEnabled())
                focused->click();
            return true;
        }
        if (defaultButton && defaultButton->isEnabled() && defaultButton->isVisible()) {
            defaultButton->click();
            return true;
        }
        return false;
    }

    QWidget *window_;
};

// The focus ring: a frame of two pixels around the control, outside it, so
// that the control itself is drawn as it always is. It stands over its
// neighbours, lets the mouse through and follows the control as it moves.
class FocusRing : public QWidget {
public:
    static constexpr int kWidth = 2;
    static constexpr const char *kName = "zelmoraFocusRing";

    explicit FocusRing(QWidget *control) : QWidget(control->parentWidget()), control_(control)
    {
        setObjectName(QLatin1String(kName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        const QWidget *under = control->parentWidget();
        const QColor background = under->palette().color(under->backgroundRole());
        colour_ = background.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
        control->installEventFilter(this);
        place();
    }

    QWidget *control() const { return control_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == control_) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                place();
                break;
            default:
                break;
            }
        }
        return false;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), colour_);
    }

private:
    void place()
    {
        if (!control_)
            return;
        // An edge that would cover a neighbour's text (a label right over a
        // slider) is drawn just inside the control instead.
        const QRect c = control_->geometry();
        const int top = meetsText(QRect(c.left(), c.top() - kWidth, c.width(), kWidth)) ? 0 : kWidth;
        const int bottom = meetsText(QRect(c.left(), c.bottom() + 1, c.width(), kWidth)) ? 0 : kWidth;
        const int left = meetsText(QRect(c.left() - kWidth, c.top(), kWidth, c.height())) ? 0 : kWidth;
        const int right = meetsText(QRect(c.right() + 1, c.top(), kWidth, c.height())) ? 0 : kWidth;
        const QRect around = c.adjusted(-left, -top, right, bottom);
        setGeometry(around);
        const QRect all(QPoint(0, 0), around.size());
        setMask(QRegion(all) - QRegion(all.adjusted(kWidth, kWidth, -kWidth, -kWidth)));
        setVisible(control_->isVisible());
        raise();
    }

    bool meetsText(const QRect &band) const
    {
        for (QObject *o : parentWidget()->children()) {
            const auto *label = qobject_cast<QLabel *>(o);
            if (label && label->isVisible() && label->pixmap().isNull() && !label->text().isEmpty()
                && label->geometry().intersects(band))
                return true;
        }
        return false;
    }

    QPointer<QWidget> control_;
    QColor colour_;
};

class FocusRingKeeper : public QObject {
public:
    static constexpr const char *kName = "zelmoraFocusRingKeeper";
    explicit FocusRingKeeper(QObject *parent) : QObject(parent)
    {
        setObjectName(QLatin1String(kName));
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
    }

private:
    void follow(QWidget *now)
    {
        // A window or a menu needs no ring.
        const bool ringed = now && !now->isWindow() && now->parentWidget() && !qobject_cast<QMenu *>(now->window())
            && !qobject_cast<QMenuBar *>(now);
        if (ring_ && (!ringed || ring_->control() != now))
            delete ring_.data();
        if (ringed && !ring_)
            ring_ = new FocusRing(now);
        // The first control of a window has the focus before the window is
        // on the screen, where a ring made then does not show: made again once it is.
        if (ringed && !now->isVisible()) {
            QPointer<QWidget> later(now);
            QTimer::singleShot(0, this, [this, later] {
                if (!later || later != QApplication::focusWidget() || !later->isVisible())
                    return;
                delete ring_.data();
                ring_ = new FocusRing(later);
                ring_->show();
            });
        }
    }

    QPointer<FocusRing> ring_;
};

// Where a control stands in its window, for the reading order.
QRect placeIn(const QWidget *w, const QWidget *window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

bool takesTab(const QWidget *w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->isWindow(); }

// Controls and containers of parent in reading order: rows from the top (a
// place belongs to the row whose first place it starts within the upper half
// of), each row from the left.
void collectInReadingOrder(QWidget *parent, const QWidget *window, QList<QWidget *> &out)
{
    QList<QWidget *> places;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // Every child counts as hidden until its window is shown: only one hidden on purpose is left out.
        if (!w || w->isWindow() || (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            continue;
        if (takesTab(w) || w->findChild<QWidget *>())
            places.append(w);
    }
    std::stable_sort(places.begin(), places.end(),
                     [window](QWidget *a, QWidget *b) { return placeIn(a, window).top() < placeIn(b, window).top(); });
    QList<QList<QWidget *>> rows;
    int rowEnd = 0;
    for (QWidget *w : places) {
        const QRect r = placeIn(w, window);
        if (rows.isEmpty() || r.top() >= rowEnd) {
            rows.append(QList<QWidget *>());
            rowEnd = r.top() + r.height() / 2;
        }
        rows.last().append(w);
    }
    for (QList<QWidget *> &row : rows) {
        std::stable_sort(row.begin(), row.end(), [window](QWidget *a, QWidget *b) {
            const QRect ra = placeIn(a, window), rb = placeIn(b, window);
            return ra.left() != rb.left() ? ra.left() < rb.left() : ra.top() < rb.top();
        });
        for (QWidget *w : row) {
            if (takesTab(w))
                out.append(w);
            else
                collectInReadingOrder(w, window, out);
        }
    }
}

// A status's sentence said before its window was on the screen, until it is.
const char *const kPendingName = "zelmoraPendingName";

QString itemsOf(const QStringList &items) { return items.join(Accessibility::tr("、")); }

} // namespace

void nameControl(QWidget *control, const QString &name, const QString &description)
{
    // Each set sends its event, changed or not: only a change is set.
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
    if (!description.isEmpty() && control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

void announce(QWidget *status, const QString &sentence)
{
    // Said before its window is on the screen, it would be said where no
    // reader hears it: it is said once the window is there, the last said first.
    if (!status->window()->isVisible()) {
        const bool waiting = status->property(kPendingName).isValid();
        status->setProperty(kPendingName, sentence);
        if (!waiting) {
            QPointer<QWidget> later(status);
            QTimer::singleShot(0, status, [later] {
                if (!later)
                    return;
                const QString pending = later->property(kPendingName).toString();
                later->setProperty(kPendingName, QVariant());
                if (later->accessibleName() != pending)
                    later->setAccessibleName(pending);
            });
        }
        return;
    }
    if (status->property(kPendingName).isValid())
        status->setProperty(kPendingName, sentence);
    // Qt 6.4 sends a name-changed event for every name set, the same or not.
    if (status->accessibleName() == sentence)
        return;
    status->setAccessibleName(sentence);
}

void orderFocusAsRead(QWidget *window)
{
    QList<QWidget *> order;
    collectInReadingOrder(window, window, order);
    for (int k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

void pressWithKey(QWidget *window, int key, QAbstractButton *button)
{
    QPointer<QAbstractButton> target(button);
    WindowKeys::of(window)->actions.insert(key, [target] {
        if (target && target->isEnabled() && target->isVisible())
            target->click();
    });
}

void onKey(QWidget *window, int key, std::function<void()> action) { WindowKeys::of(window)->actions.insert(key, std::move(action)); }

void pressOnEnter(QWidget *window, QAbstractButton *defaultButton)
{
    WindowKeys *keys = WindowKeys::of(window);
    keys->entersPress = true;
    keys->defaultButton = defaultButton;
}

void showFocusRing()
{
    if (!qApp->findChild<QObject *>(QLatin1String(FocusRingKeeper::kName), Qt::FindDirectChildrenOnly))
        new FocusRingKeeper(qApp);
}

QString spokenAssetName(const QString &assetName)
{
    // "\$" is how the design writes the dollar; a reader would say the backslash.
    return QString(assetName).remove(u'\\');
}

QString priceListSentence(const GameState &m)
{
    QStringList items;
    for (int j = 0; j < kAssets; ++j) {
        const QString now = yenText(m.price[j][m.month]);
        items << (m.month > 0 ? Accessibility::tr("%1 %2、先月 %3").arg(spokenAssetName(m.assetName[j]), now, yenText(m.price[j][m.month - 1]))
                              : Accessibility::tr("%1 %2").arg(spokenAssetName(m.assetName[j]), now));
    }
    return Accessibility::tr("%1月の価格：%2。").arg(decimal(m.month), itemsOf(items));
}

QString holdingsSentence(const GameState &m, int player)
{
    QStringList items;
    for (int j = 0; j < kAssets; ++j)
        items << Accessibility::tr("%1 %2").arg(spokenAssetName(m.assetName[j]), groupedDecimal(m.holding[player][j]));
    return Accessibility::tr("%1の持ち株：%2、資金 %3。").arg(m.playerName[player], itemsOf(items), yenText(m.playerMoney[player]));
}

QString tradeSummarySentence(const GameState &m)
{
    QStringList items;
    for (int j = 0; j < kAssets; ++j)
        items << Accessibility::tr("%1 %2").arg(spokenAssetName(m.assetName[j]), groupedDecimal(m.holding[0][j]));
    return Accessibility::tr("%1の資金 %2、総資産 %3。持ち株：%4。")
        .arg(m.playerName[0], yenText(m.playerMoney[0]), yenText(worthOf(m, 0, m.month)), itemsOf(items));
}

QString tradeAmountSentence(const GameState &m, int asset, qint64 quantity, qint64 amount, qint64 cashAfter)
{
    return Accessibility::tr("%1を%2、持ち株 %3。資金 %4、金額 %5、取引後 %6。")
        .arg(spokenAssetName(m.assetName[asset]), groupedDecimal(quantity), groupedDecimal(m.holding[0][asset]),
             yenText(m.playerMoney[0]), yenText(amount), yenText(cashAfter));
}

QString quantityName(const GameState &m, int asset)
{
    return Accessibility::tr("%1の数量").arg(spokenAssetName(m.assetName[asset]));
}

QString eventSentence(const GameState &m)
{
    // After a walk the board has closed: the square it ended on is said here.
    if (m.month > 0)
        return walkEndSentence(m);
    return Accessibility::tr("今月の出来事：%1").arg(m.events.event[m.square].description);
}

QString bubbleSentence(const GameState &m)
{
    return Accessibility::tr("%1マス目：%2").arg(decimal(m.square), m.events.event[m.square + 1].description);
}

QString walkStartSentence(const GameState &m, int die)
{
    return Accessibility::tr("%1月。サイコロは%2、%3マス進みます。").arg(decimal(m.month), decimal(die), decimal(die + 1));
}

QString walkEndSentence(const GameState &m)
{
    return Accessibility::tr("%1マス目に止まりました。%2").arg(decimal(m.square), m.events.event[m.square].description);
}

QString computerTradesSentence(const GameState &m, const std::array<std::array<qint64, kAssets>, kPlayers> &before)
{
    QString s;
    for (int i = 1; i < kPlayers; ++i) {
        QStringList trades;
        for (int j = 0; j < kAssets; ++j) {
            const qint64 change = m.holding[i][j] - before[size_t(i)][size_t(j)];
            if (change > 0)
                trades << Accessibility::tr("%1を%2買い").arg(spokenAssetName(m.assetName[j]), groupedDecimal(change));
            else if (change < 0)
                trades << Accessibility::tr("%1を%2売り").arg(spokenAssetName(m.assetName[j]), groupedDecimal(-change));
        }
        s += Accessibility::tr("%1：%2。").arg(m.playerName[i], trades.isEmpty() ? Accessibility::tr("取引なし") : itemsOf(trades));
    }
    return s;
}

namespace {

// A control of the window's by its object name.
template <class W = QWidget>
W *part(QWidget *window, const QString &name)
{
    return window->findChild<W *>(name);
}

struct Naming {
    const char *object;      // the control's object name
    const char *name;        // nullptr: the control's own text says it
    const char *description; // nullptr: none
};

void nameAll(QWidget *window, std::initializer_list<Naming> namings)
{
    for (const Naming &n : namings) {
        QWidget *control = part(window, QString::fromLatin1(n.object));
        if (!control)
            continue;
        // A name that the window's load has made from its figures stays.
        if (n.name && control->accessibleName().isEmpty() && !control->property(kPendingName).isValid())
            control->setAccessibleName(QCoreApplication::translate("Accessibility", n.name));
        if (n.description)
            control->setAccessibleDescription(QCoreApplication::translate("Accessibility", n.description));
    }
}

// The window where the player acts takes the keys once it and the windows
// opened beside it are on the screen, so that a player without a mouse
// need not look for it.
void takeKeysOnceOpen(QWidget *w)
{
    const auto takeKeys = [w] {
        if (w->isVisible() && !isClosed(w) && !QApplication::activeModalWidget())
            w->activateWindow();
    };
    QTimer::singleShot(0, w, takeKeys);
    // Again once a window manager has framed it: it may give the keys to the
    // window mapped last.
    whenOnScreen(w, w, takeKeys);
}

// A window that shows what happens and takes no keys of its own does not
// take them from the window beside it when it opens.
void standBesideWithoutKeys(QWidget *w) { w->setAttribute(Qt::WA_ShowWithoutActivating); }

void makeTitleAccessible(QWidget *w)
{
    nameAll(w, {{"Command3", nullptr, QT_TRANSLATE_NOOP("Accessibility", "ゲームを選ぶ画面へ進みます。キー：Enter")},
                {"Command1", nullptr, QT_TRANSLATE_NOOP("Accessibility", "ルールを開きます。キー：F1")},
                {"Command4", nullptr, QT_TRANSLATE_NOOP("Accessibility", "イベント表のエディタを開きます。キー：E")},
                {"Command2", nullptr, QT_TRANSLATE_NOOP("Accessibility", "このゲームを作った人です。")},
                {"Image1", QT_TRANSLATE_NOOP("Accessibility", "タイトルの絵"), nullptr}});
    pressOnEnter(w, part<QAbstractButton>(w, QStringLiteral("Command3")));
    pressWithKey(w, Qt::Key_E, part<QAbstractButton>(w, QStringLiteral("Command4")));
}

void makeGameSelectAccessible(QWidget *w)
{
    nameAll(w, {{"HScroll1", QT_TRANSLATE_NOOP("Accessibility", "スタート時の資金（1万円単位）"),
                 QT_TRANSLATE_NOOP("Accessibility", "矢印キーで1万円ずつ変わります。")},
                {"Text1", QT_TRANSLATE_NOOP("Accessibility", "金の王者 ランキング ＢＥＳＴ30"), nullptr},
                {"Text2", QT_TRANSLATE_NOOP("Accessibility", "あなたの名前"), QT_TRANSLATE_NOOP("Accessibility", "8文字まで。")},
                {"Command1", nullptr,
                 QT_TRANSLATE_NOOP("Accessibility", "イベントファイルを読んだあと、この資金と名前でゲームを始めます。キー：Enter")}});
    pressOnEnter(w, part<QAbstractButton>(w, QStringLiteral("Command1")));
}

void makeTradeAccessible(QWidget *w)
{
    nameAll(w, {{"Text1", QT_TRANSLATE_NOOP("Accessibility", "あなたの資金と持ち株"), nullptr},
                {"Text2", QT_TRANSLATE_NOOP("Accessibility", "今月の出来事"), nullptr},
                {"HScroll1", QT_TRANSLATE_NOOP("Accessibility", "数量"),
                 QT_TRANSLATE_NOOP("Accessibility", "矢印キーで1つずつ、数字キーで数量を入れられます。")},
                {"Text3", QT_TRANSLATE_NOOP("Accessibility", "金額"), nullptr},
                {"Command2", nullptr, QT_TRANSLATE_NOOP("Accessibility", "選んだ数量を売り買いします。キー：Enter")},
                {"kai(1)", nullptr, QT_TRANSLATE_NOOP("Accessibility", "キー：B")},
                {"kai(0)", nullptr, QT_TRANSLATE_NOOP("Accessibility", "キー：S")},
                {"Command3", nullptr, QT_TRANSLATE_NOOP("Accessibility", "次の銘柄へ移ります。キー：N")},
                {"Command1", nullptr, QT_TRANSLATE_NOOP("Accessibility", "今月の取引を終えます。キー：D")}});
    pressOnEnter(w, part<QAbstractButton>(w, QStringLiteral("Command2")));
    // The market and the computer players open beside it, the market after it.
    takeKeysOnceOpen(w);
    pressWithKey(w, Qt::Key_B, part<QAbstractButton>(w, QStringLiteral("kai(1)")));
    pressWithKey(w, Qt::Key_S, part<QAbstractButton>(w, QStringLiteral("kai(0)")));
    pressWithKey(w, Qt::Key_N, part<QAbstractButton>(w, QStringLiteral("Command3")));
    pressWithKey(w, Qt::Key_D, part<QAbstractButton>(w, QStringLiteral("Command1")));
    // Digits typed one after another set the quantity, as the slider would:
    // the window clamps it the same way. A pause starts a new number.
    QPointer<QScrollBar> slider(part<QScrollBar>(w, QStringLiteral("HScroll1")));
    auto typed = std::make_shared<QString>();
    auto lastKey = std::make_shared<QElapsedTimer>();
    for (int digit = 0; digit <= 9; ++digit)
        onKey(w, Qt::Key_0 + digit, [slider, typed, lastKey, digit] {
            if (!slider || !slider->isEnabled())
                return;
            if (!lastKey->isValid() || lastKey->elapsed() > 1500 || typed->size() >= 4)
                typed->clear();
            lastKey->start();
            *typed += QChar(u'0' + digit);
            slider->setValue(qMin(typed->toInt(), slider->maximum()));
        });
}

void makeMarketAccessible(QWidget *w)
{
    nameAll(w, {{"Text1", QT_TRANSLATE_NOOP("Accessibility", "今月の為替＆株価"), nullptr},
                {"Text2", QT_TRANSLATE_NOOP("Accessibility", "今月と先月の価格"), nullptr},
                {"Text3", QT_TRANSLATE_NOOP("Accessibility", "月とプレイ時間"), nullptr},
                {"Command1", nullptr, QT_TRANSLATE_NOOP("Accessibility", "ゲームをやめます（確かめてから）。キー：End")}});
    pressWithKey(w, Qt::Key_End, part<QAbstractButton>(w, QStringLiteral("Command1")));
    standBesideWithoutKeys(w);
}

void makeRivalsAccessible(QWidget *w)
{
    nameAll(w, {{"Text4", QT_TRANSLATE_NOOP("Accessibility", "みんなの持ち株"), nullptr},
                {"Text2", QT_TRANSLATE_NOOP("Accessibility", "みんなの資産"), nullptr},
                {"Text1", QT_TRANSLATE_NOOP("Accessibility", "みんなの性格"), nullptr}});
    standBesideWithoutKeys(w);
}

void makeBoardAccessible(QWidget *w)
{
    nameAll(w, {{"Text1", QT_TRANSLATE_NOOP("Accessibility", "止まったマス"), nullptr},
                {"Text2", QT_TRANSLATE_NOOP("Accessibility", "月"), nullptr},
                {"Image1", QT_TRANSLATE_NOOP("Accessibility", "すごろくの盤"), nullptr},
                {"huku", QT_TRANSLATE_NOOP("Accessibility", "コマ"), nullptr}});
}

void makeSettlementAccessible(QWidget *w)
{
    // Each column starts with its player's name.
    for (int i = 0; i < kPlayers; ++i)
        if (auto *column = part<QPlainTextEdit>(w, QStringLiteral("KLL(%1)").arg(i)))
            column->setAccessibleName(Accessibility::tr("%1の決算").arg(column->toPlainText().section(u'\n', 0, 0).trimmed()));
    nameAll(w, {{"Command1", nullptr, QT_TRANSLATE_NOOP("Accessibility", "タイトルに戻ります。キー：Enter")}});
    // The columns are boxes that would take Enter for a new line: there too it ends the year.
    for (int i = 0; i < kPlayers; ++i)
        if (QWidget *column = part(w, QStringLiteral("KLL(%1)").arg(i)))
            WindowKeys::of(w)->pressOnEnterIn(column);
    if (auto *winner = part<QLabel>(w, QStringLiteral("Label1")))
        announce(winner, winner->text());
    pressOnEnter(w, part<QAbstractButton>(w, QStringLiteral("Command1")));
    // The look back at the year opens beside it, after it.
    takeKeysOnceOpen(w);
}

void makeEditorAccessible(QWidget *w)
{
    nameAll(w, {{"HScroll1", QT_TRANSLATE_NOOP("Accessibility", "ページ"),
                 QT_TRANSLATE_NOOP("Accessibility", "矢印キーでページを移ります。")},
                {"Text1", QT_TRANSLATE_NOOP("Accessibility", "内容"),
                 QT_TRANSLATE_NOOP("Accessibility", "このページのイベントの説明です。")}});
    for (int j = 0; j < kAssets; ++j) {
        const QString ix = QStringLiteral("(%1)").arg(j);
        const auto *label = part<QLabel>(w, QStringLiteral("ndab") + ix);
        const QString asset = spokenAssetName(label ? label->text() : QString());
        if (QWidget *box = part(w, QStringLiteral("Check1") + ix))
            box->setAccessibleName(Accessibility::tr("%1は変動しない").arg(asset));
        if (QWidget *box = part(w, QStringLiteral("kaka") + ix))
            box->setAccessibleName(Accessibility::tr("%1の価格").arg(asset));
    }
    // The page slider takes the focus as the other sliders do.
    if (auto *slider = part<QScrollBar>(w, QStringLiteral("HScroll1")))
        takeSliderKeys(slider);
}

void makeYearWindowAccessible(QWidget *w)
{
    nameAll(w, {{"codeBox", QT_TRANSLATE_NOOP("Accessibility", "一年のコード"),
                 QT_TRANSLATE_NOOP("Accessibility", "入れてEnterで、その一年を遊びます。")},
                {"rankedYears", QT_TRANSLATE_NOOP("Accessibility", "ランキングの年"),
                 QT_TRANSLATE_NOOP("Accessibility", "矢印キーで選び、「この年に挑戦」で遊びます。")}});
    pressOnEnter(w, nullptr);
}

void makeHelpAccessible(QWidget *w)
{
    w->setAccessibleName(Accessibility::tr("ルール"));
    w->setAccessibleDescription(Accessibility::tr("Escで閉じます。"));
}

} // namespace

void makeAccessible(QWidget *window)
{
    static const QHash<QString, void (*)(QWidget *)> byName = {
        {QStringLiteral("Form1"), makeBoardAccessible},      {QStringLiteral("Form2"), makeMarketAccessible},
        {QStringLiteral("Form3"), makeTradeAccessible},      {QStringLiteral("Form4"), makeTitleAccessible},
        {QStringLiteral("Form5"), makeGameSelectAccessible}, {QStringLiteral("Form6"), makeRivalsAccessible},
        {QStringLiteral("Form7"), makeEditorAccessible},     {QStringLiteral("Form8"), makeSettlementAccessible},
        {QStringLiteral("YearWindow"), makeYearWindowAccessible}, {QStringLiteral("Help"), makeHelpAccessible},
    };
    if (window->property("zelmoraAccessible").toBool())
        return;
    window->setProperty("zelmoraAccessible", true);
    if (const auto make = byName.value(window->objectName()))
        make(window);
    // Tab moves on from a text box rather than being typed into it, so
    // that no box holds the keys (the settlement's columns, the bubble).
    for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>())
        box->setTabChangesFocus(true);
    // The designed windows place their controls by hand; a window laid out
    // by a layout reads in the layout's order already.
    if (window->inherits("GameWindow") && !window->layout())
        orderFocusAsRead(window);
}
