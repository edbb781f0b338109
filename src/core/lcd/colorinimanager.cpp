#include "core/lcd/colorinimanager.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QSettings>

void initXvokenResources()
{
    // The core is a static library: its resources are linked in on demand.
    // Registering twice is harmless.
    Q_INIT_RESOURCE(xvoken);
}

void ColorIniManager::init()
{
    clear();
    initXvokenResources();
    QSettings settings(QStringLiteral(":/XVOKEN/xjalen-themes.ini"), QSettings::IniFormat);
    const QStringList names = settings.value(QStringLiteral("themes")).toStringList();
    for (const QString& name : names) {
        settings.beginGroup(name);
        const QStringList keys = settings.childKeys();
        // A theme without both colours cannot be shown: left out.
        if (keys.size() < 2) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "colorinimanager Colour theme").noquote()
                << "Colour theme" << name << "lacks its colours, ignore it";
            settings.endGroup();
            continue;
        }
        const QColor background(QLatin1Char('#') + settings.value(keys.at(0)).toString());
        const QColor foreground(QLatin1Char('#') + settings.value(keys.at(1)).toString());
        settings.endGroup();
        append(name, background, foreground);
    }
}

void ColorIniManager::clear()
{
    m_names.clear();
    m_backgrounds.clear();
    m_foregrounds.clear();
    m_pairs.clear();
}

void ColorIniManager::append(const QString& name, const QColor& background, const QColor& foreground)
{
    if (contains(name)) {
        replace(getPosition(name), background, foreground);
        return;
    }
    m_names << name;
    m_backgrounds << background;
    m_foregrounds << foreground;
    m_pairs << ThemeColorPair{background, foreground};
}

void ColorIniManager::replace(const int& position, const QColor& background, const QColor& foreground)
{
    if (position < 0 || position >= m_names.size())
        return;
    m_backgrounds[position] = background;
    m_foregrounds[position] = foreground;
    m_pairs[position] = ThemeColorPair{background, foreground};
}

int ColorIniManager::getNumberOfColors() const
{
    return m_names.size();
}

QString ColorIniManager::getColorName(const int& position) const
{
    return m_names.value(position);
}

int ColorIniManager::getPosition(const QString& name) const
{
    return m_names.indexOf(name);
}

bool ColorIniManager::contains(const QString& name) const
{
    return getPosition(name) >= 0;
}

QColor ColorIniManager::getBackgroundColor(const QString& name) const
{
    return m_backgrounds.value(getPosition(name));
}

QColor ColorIniManager::getForegroundColor(const QString& name) const
{
    return m_foregrounds.value(getPosition(name));
}

ColorIniManager::ThemeColorPair ColorIniManager::getColorPair(const QString& name) const
{
    return m_pairs.value(getPosition(name));
}

QString ColorIniManager::getThemeNameFromColors(const QColor& background, const QColor& foreground) const
{
    for (int i = 0; i < m_pairs.size(); ++i) {
        if (m_pairs.at(i).background == background && m_pairs.at(i).foreground == foreground)
            return m_names.at(i);
    }
    return QString();
}
