/*
 * Draws the game's pictures and saves them into the folder named by the first argument; the exit
 * code is 0 when every save succeeded, 1 otherwise and 2 without a folder.
 */
#include "Painting.h"
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

QImage tokenPicture(int pose);
QImage titlePicture();
QImage iconPicture(int size);
QImage boardPicture();

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // Checked after QGuiApplication has taken its own options, such as -platform, out of argc and
    // argv.
    if (argc < 2) {
        std::fprintf(stderr, "usage: zelmora_pictures ASSETS_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    // &= does not short-circuit, so the later pictures are still drawn after a failed save.
    ok &= tokenPicture(0).save(out.filePath(QStringLiteral("token0.png")));
    ok &= tokenPicture(1).save(out.filePath(QStringLiteral("token1.png")));
    ok &= titlePicture().save(out.filePath(QStringLiteral("title.png")));
    ok &= iconPicture(32).save(out.filePath(QStringLiteral("icon.png")));
    // The desktop's icon sizes, each drawn at its size.
    out.mkpath(QStringLiteral("icons"));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok &= iconPicture(size).save(out.filePath(QStringLiteral("icons/zelmora-%1.png").arg(size)));
    ok &= boardPicture().save(out.filePath(QStringLiteral("board.jpg")), "JPEG", 92);
    return ok ? 0 : 1;
}
