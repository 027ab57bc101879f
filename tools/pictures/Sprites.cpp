/*
 * Builds the token's two walking pictures from rows of text whose characters are looked up as
 * colours. tokenPicture puts the sixteen shared head rows above the sixteen rows of the chosen
 * pose and hands the 32 rows to fromPixels with the colour table. The tables are namespace-scope
 * objects filled at program start, so a static initializer in another source file must not call
 * tokenPicture: they may still be empty then.
 */
#include "Painting.h"
#include <QHash>

// The token: a salaryman with his briefcase, walking to the right.
// The two poses share the head and body and differ in legs and arms.
namespace {
const QStringList head = {
    "................................",
    "............KKKKKKK.............",
    "..........KKHHHHHHHKK...........",
    ".........KHHHHHHHHHHHK..........",
    "........KHHHHHHHHHHHHHK.........",
    "........KHHHHHHHHHHHHHHK........",
    ".......KHHHHHHHHHHSSSSSK........",
    ".......KHHHHHHHHSSSSSSSSK.......",
    ".......KHHHHHHHSSSSSSKSSK.......",
    ".......KHHHHssHSSSSSSKSSK.......",
    ".......KHHHHsSsSSSSSSSSSSK......",
    "........KHHHssSSSSSSSSSSSK......",
    "........KHHHHSSSSSSSSSKKK.......",
    ".........KKHSSSSSSSSSSSK........",
    "..........KKKSSSSSSSSKK.........",
    "............KKSssssKK...........",
};

const QStringList walkA = {
    "...........KNNNNWRWNNK..........",
    "..........KNNNNNWRRWNNK.........",
    ".........KNNnNNNWRRWNNK.........",
    ".........KNnNNNNNWRWNNNK........",
    "........KNNnNNNNNNRNNNNK........",
    "........KNnNNNNNNNNNNSSK........",
    ".......KBBKNNNNNNNNNNKSSK.......",
    "......KBbbBKNNNNNNNNNNKK........",
    "......KBYYBKNNNNNNNNNNK.........",
    "......KBbbBKTTTTTTTTTTK.........",
    "......KBBBBKTTTTKKTTTTTK........",
    ".......KKKKTTTTK..KTTTTK........",
    ".........KTTTTK....KTTTTK.......",
    "........KTTTTK......KTTTK.......",
    ".......KKKKKK.......KKKKKK......",
    "......KKKKKK........KKKKKKK.....",
};

// The first four rows equal those of walkA, so the shoulders stay still between the poses; a
// change to them belongs in both tables.
const QStringList walkB = {
    "...........KNNNNWRWNNK..........",
    "..........KNNNNNWRRWNNK.........",
    ".........KNNnNNNWRRWNNK.........",
    ".........KNnNNNNNWRWNNNK........",
    ".........KNnNNNNNNRNNNNK........",
    ".........KNnNNNNNNNNNNNK........",
    ".........KNnNNNNNNNNNNK.........",
    ".........KSSKNNNNNNNNNK.........",
    "........KBBBBKNNNNNNNNK.........",
    ".......KBbbbbBKTTTTTTTK.........",
    ".......KBbYYbBKTTTTTTK..........",
    ".......KBbbbbBKKTTTTTK..........",
    ".......KBBBBBBK.KTTTTK..........",
    "........KKKKKK..KTTTTK..........",
    "...............KKKKKKKK.........",
    "...............KKKKKKKKK........",
};

// Case matters: 's' is a darker shade than 'S', while 'n' and 'b' are lighter than 'N' and 'B'.
// The background dot has no entry.
const QHash<QChar, QRgb> keys = {
    {u'K', qRgb(0x1A, 0x1A, 0x2E)}, {u'H', qRgb(0x3B, 0x2A, 0x20)}, {u'S', qRgb(0xF6, 0xC9, 0x9E)},
    {u's', qRgb(0xD9, 0x96, 0x5F)}, {u'W', qRgb(0xFF, 0xFF, 0xFF)}, {u'R', qRgb(0xD8, 0x28, 0x2E)},
    {u'N', qRgb(0x2C, 0x3E, 0x7A)}, {u'n', qRgb(0x56, 0x70, 0xB8)}, {u'T', qRgb(0x24, 0x2C, 0x55)},
    {u'B', qRgb(0x8A, 0x5A, 0x2B)}, {u'b', qRgb(0xC0, 0x8A, 0x4A)}, {u'Y', qRgb(0xFF, 0xE0, 0x66)},
};
} // namespace

QImage tokenPicture(int pose)
{
    // Any pose other than 0 gives walkB.
    return fromPixels(head + (pose == 0 ? walkA : walkB), keys);
}
