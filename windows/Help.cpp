#include "Common.h"

void showHelp()
{
}
