#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// The colour themes of the colour LCD push-button: named background and
// foreground pairs from the resource ":/XVOKEN/xjalen-themes.ini". Names are
// compared exactly; lookups are scans in list order (33 themes).
class ColorIniManager
{
public:
    struct ThemeColorPair {
        QColor background;
        QColor foreground;
    };

    void init();
    void clear();
    // A known name keeps its place and takes the new colours.
    void append(const QString& name, const QColor& background, const QColor& foreground);
    // Nothing for a position outside the list.
    void replace(const int& position, const QColor& background, const QColor& foreground);

    int getNumberOfColors() const;
    // The caller keeps the position within the list.
    QString getColorName(const int& position) const;
    int getPosition(const QString& name) const;
    bool contains(const QString& name) const;
    // Invalid colours for an unknown name.
    QColor getBackgroundColor(const QString& name) const;
    QColor getForegroundColor(const QString& name) const;
    ThemeColorPair getColorPair(const QString& name) const;
    // The first theme in list order with exactly these colours; empty when none.
    QString getThemeNameFromColors(const QColor& background, const QColor& foreground) const;

private:
    QStringList m_names;
    QList<QColor> m_backgrounds;
    QList<QColor> m_foregrounds;
    QList<ThemeColorPair> m_pairs;
};
