#include "Painting.h"
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

QImage tokenPicture(int pose);
QImage titlePicture();
QImage iconPicture();
QImage boardPicture();

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zelmora_pictures ASSETS_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    ok &= tokenPicture(0).save(out.filePath(QStringLiteral("token0.png")));
    ok &= tokenPicture(1).save(out.filePath(QStringLiteral("token1.png")));
    ok &= titlePicture().save(out.filePath(QStringLiteral("title.png")));
    ok &= iconPicture().save(out.filePath(QStringLiteral("icon.png")));
    ok &= boardPicture().save(out.filePath(QStringLiteral("board.jpg")), "JPEG", 92);
    return ok ? 0 : 1;
}
