#pragma once
// The keys that work across the program's windows, watched for the whole
// application: F1 the rules anywhere, Ctrl+M the music in any game window,
// F3 the chart in the windows the flow names. Each key is taken here, so
// that it acts once however many widgets see it.
#include <QObject>
#include <functional>

class QWidget;

class ProgramKeys : public QObject {
    Q_OBJECT
public:
    // Watches the application from now until it is destroyed. takesChartKey
    // says whether F3 in a top-level window toggles the chart.
    explicit ProgramKeys(std::function<bool(const QWidget *window)> takesChartKey, QObject *parent = nullptr);
    ~ProgramKeys() override;

signals:
    void helpRequested();
    void musicToggled();
    void chartToggled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool(const QWidget *)> takesChartKey_;
};
