#pragma once
// How the game's charts look, shared by both chart windows: the
// colours of the four assets and the four players, the axes, the legend, the
// money and month labels, and where such a window opens.
#include "GameRecord.h"
#include "Text.h"
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QPointF;
class QWidget;

// Colours from a palette made to be told apart with every common kind of
// colour blindness; each series also has its own dash and marker shape, so
// no line is known by its colour alone.
QColor assetColour(int asset);
QColor playerColour(int player);
void styleAssetSeries(QLineSeries *s, int asset);
void stylePlayerSeries(QLineSeries *s, int player);
// The player's point marker, for a table row that goes with its line.
QIcon playerIcon(int player);

// A chart view with the game's fonts, a white plot, the legend below, no animation.
QChartView *makeChartView(QWidget *parent, const QString &objectName, const QString &title);
// Gives each legend marker the shape of its series' points; call after the series are added.
void matchLegendMarkers(QChart *chart);

// The months 0 to 12 along the bottom.
QCategoryAxis *makeMonthAxis();
// An axis of yen at the left, its range set by setYenRange or setLogYenRange.
QCategoryAxis *makeYenAxis();
// A value axis of yen from lo to hi in round steps, every label in yen:
// about lines of them, fewer on a short chart, whose labels would not stack.
void setYenRange(QCategoryAxis *axis, qint64 lo, qint64 hi, int lines = 5);

QFont chartFont(double points, bool bold = false);

// Money is written by yenText and signedYenText (Text.h), prices too.
// "3月"
QString monthText(int month);

// The month nearest a hovered point, among the months recorded.
int monthAtPoint(const GameRecord &r, const QPointF &point);
// The month's heading (its die and square), a player's worth and cash and
// its change since the month before, and the month's event.
QString worthTipText(const GameRecord &r, int player, int month);
// The month's event description with plain line breaks.
QString descriptionText(const MonthRecord &mr);
// The heading alone: "3月（サイコロ 4、17マス目）".
QString monthHeading(const GameRecord &r, int month);

// A side window never keeps the program alive, goes when closed, and opens
// at this size; the program places it.
void setUpSideWindow(QWidget *w, const QString &objectName, const QString &title, int width, int height);
