#pragma once
// The keys that work across the program's windows, watched for the whole
// application: F1 the rules anywhere, Ctrl+M the music in any game window,
// F3 the chart and F4 the coach in the windows the flow names, F2 the year
// window from the title, F6 and Shift+F6 the next and the last open window.
// Each key is taken here, so
// that it acts once however many widgets see it.
#include <QObject>
#include <functional>

class QWidget;

class ProgramKeys : public QObject {
    Q_OBJECT
public:
    // Watches the application from now until it is destroyed. takesChartKey
    // says whether F3 and F4 in a top-level window toggle the chart and the coach, takesYearKey
    // whether F2 there asks for the year window.
    ProgramKeys(std::function<bool(const QWidget *window)> takesChartKey, std::function<bool(const QWidget *window)> takesYearKey,
                QObject *parent = nullptr);
    ~ProgramKeys() override;

signals:
    void helpRequested();
    void musicToggled();
    void chartToggled();
    void coachToggled();
    void yearWindowRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The open window step places after from (-1: before), round the end.
    static QWidget *nextWindow(const QWidget *from, int step);

    std::function<bool(const QWidget *)> takesChartKey_;
    std::function<bool(const QWidget *)> takesYearKey_;
};
