// The entries the program looks up once it loads this library.
#include "BalanceLabWindow.h"
#include "HindsightWindow.h"
#include "HistoryWindow.h"

extern "C" Q_DECL_EXPORT QWidget *zelmoraOpenHistoryWindow(const GameState &state)
{
    return new HistoryWindow(state);
}

extern "C" Q_DECL_EXPORT QWidget *zelmoraOpenHindsightWindow(const GameState &state)
{
    return new HindsightWindow(state);
}

extern "C" Q_DECL_EXPORT QWidget *zelmoraOpenBalanceLab(const EventTable &table, const std::array<QString, kAssets> &assetName)
{
    return new BalanceLabWindow(table, assetName);
}
