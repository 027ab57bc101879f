#include "Fields.h"
#include <QCoreApplication>
#include "Cp932.h"
#include "FileAccess.h"
#include <cerrno>

namespace fields {

bool split(const QString &text, QStringList &out)
{
    out.clear();
    const qsizetype n = text.size();
    // Trailing blank lines and blanks are no fields.
    qsizetype end = n;
    while (end > 0) {
        QChar c = text.at(end - 1);
        if (c == u'\r' || c == u'\n' || c == u' ' || c == u'\t')
            --end;
        else
            break;
    }
    qsizetype i = 0;
    bool afterComma = false;
    while (i < end) {
        while (i < end && (text.at(i) == u' ' || text.at(i) == u'\t'))
            ++i;
        QString field;
        if (i < end && text.at(i) == u'"') {
            qsizetype close = text.indexOf(u'"', i + 1);
            if (close < 0)
                return false;
            field = text.mid(i + 1, close - i - 1);
            i = close + 1;
            // Whatever stands between the closing quote and the delimiter is dropped.
            while (i < n && text.at(i) != u',' && text.at(i) != u'\r' && text.at(i) != u'\n')
                ++i;
        } else {
            qsizetype start = i;
            while (i < n && text.at(i) != u',' && text.at(i) != u'\r' && text.at(i) != u'\n')
                ++i;
            field = text.mid(start, i - start);
            while (!field.isEmpty() && (field.back() == u' ' || field.back() == u'\t'))
                field.chop(1);
        }
        afterComma = i < n && text.at(i) == u',';
        if (afterComma)
            ++i;
        else if (i < n && text.at(i) == u'\r')
            i += (i + 1 < n && text.at(i + 1) == u'\n') ? 2 : 1;
        else if (i < n && text.at(i) == u'\n')
            ++i;
        out.append(field);
    }
    // A comma that ends the text still closes a field: the empty one after it.
    if (afterComma)
        out.append(QString());
    return true;
}

QString join(const QStringList &fields)
{
    QString s;
    for (const QString &f : fields) {
        s += u'"';
        s += f;
        s += QStringLiteral("\"\r\n");
    }
    return s;
}

FileResult load(const QString &path, QStringList &fields)
{
    fields.clear();
    QByteArray bytes;
    const FileResult read = readWholeFile(path, bytes);
    if (!read.ok())
        return read;
    FileResult r;
    cp932::Decoded d = cp932::decode(bytes);
    const bool cut = !d.text;
    if (cut) {
        r = FileResult::failed(
            QCoreApplication::translate("Fields", "シフトJIS（コードページ932）のテキストではありません（%1バイト目）。")
                .arg(d.badOffset + 1));
        // What stands before the bad bytes is still split, as a reader going
        // field by field would have got that far.
        d = cp932::decode(bytes.left(d.badOffset));
    }
    const QString text = d.text.value_or(QString());
    const bool closed = split(text, fields);
    // A text cut short may end inside a field; that field is not whole.
    if (closed && cut && !fields.isEmpty() && !text.endsWith(u'\n') && !text.endsWith(u'\r'))
        fields.removeLast();
    if (cut)
        return r;
    if (!closed)
        return FileResult::failed(QCoreApplication::translate("Fields", "閉じていない「\"」があります。"));
    return r;
}

QString countError(qsizetype count, int multiple)
{
    return QCoreApplication::translate("Fields", "項目の数が%1で、%2の倍数ではありません。").arg(count).arg(multiple);
}

FileResult save(const QString &path, const QStringList &list)
{
    for (const QString &f : list)
        if (f.contains(u'"'))
            return FileResult::failed(QCoreApplication::translate("Fields", "「\"」は書き込めません。"));
    cp932::Encoded e = cp932::encode(join(list));
    if (!e.bytes)
        return FileResult::failed(QCoreApplication::translate("Fields", "文字%1はシフトJIS（コードページ932）で書き込めません。")
                                      .arg(cp932::characterShown(e.badChar)));
    return saveWholeFile(path, *e.bytes);
}

} // namespace fields
