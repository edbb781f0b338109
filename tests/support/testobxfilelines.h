#pragma once

#include <QByteArray>
#include <QList>

// A saved project file as lines, each with its line end, to damage or edit
// records in place.
struct TestObxFileLines
{
    explicit TestObxFileLines(const QByteArray& file)
    {
        int start = 0;
        while (start < file.size()) {
            const int end = file.indexOf('\n', start);
            const int next = end < 0 ? file.size() : end + 1;
            lines.append(file.mid(start, next - start));
            start = next;
        }
    }

    // The record lines of a section: its name line, its version line, then
    // the lines up to the next name.
    QList<int> records(const QByteArray& section) const
    {
        QList<int> found;
        for (int i = 0; i + 1 < lines.size(); ++i) {
            if (lines.at(i) != section + "\r\n" || !lines.at(i + 1).startsWith("*["))
                continue;
            for (int r = i + 2; r < lines.size(); ++r) {
                const QByteArray& line = lines.at(r);
                const bool record = section == "QtData" ? !line.trimmed().isEmpty() && line.at(0) != ' '
                                                              && QByteArray::fromHex(line.trimmed()).size() > 8
                                                        : line.startsWith(' ') || (line.size() > 2 && line.at(2) == ' ');
                if (!record)
                    break;
                found.append(r);
            }
            break;
        }
        return found;
    }

    // Record bytes are two characters each, hexadecimal padded with a blank.
    static int byteAt(const QByteArray& line, int index)
    {
        bool ok = false;
        const int value = line.mid(2 * index, 2).trimmed().toInt(&ok, 16);
        return ok ? value : -1;
    }
    static void setByte(QByteArray& line, int index, int value)
    {
        line.replace(2 * index, 2, QByteArray::number(value & 0xFF, 16).rightJustified(2, ' '));
    }

    // The header's file-version line replaced by the given text.
    static QByteArray withFileVersionLine(QByteArray file, const QByteArray& line)
    {
        const int start = file.indexOf("\r\n", file.indexOf("*****")) + 2;
        const int end = file.indexOf("\r\n", start);
        return file.replace(start, end - start, line);
    }

    QByteArray join() const
    {
        QByteArray file;
        for (const QByteArray& line : lines)
            file += line;
        return file;
    }

    QList<QByteArray> lines;
};
