#pragma once

#include <QByteArray>
#include <QList>

#include <memory>

// Formats one line of a project-file section.
class MyBaseObxFileTableMaker
{
public:
    virtual ~MyBaseObxFileTableMaker() = default;
    virtual QByteArray make(const int& line) const = 0;
};

// Reads one line of a project-file section.
class MyBaseObxFileTableParser
{
public:
    virtual ~MyBaseObxFileTableParser() = default;
    virtual bool decode(const int& line, const QByteArray& bytes) = 0;
};

// A versioned section format: owns the maker and parser of its version.
class MyBaseObxFileTable
{
public:
    MyBaseObxFileTable() = default;
    MyBaseObxFileTable(const MyBaseObxFileTable&) = delete;
    MyBaseObxFileTable& operator=(const MyBaseObxFileTable&) = delete;
    virtual ~MyBaseObxFileTable() = default;
    virtual void setTableVersion(const int& version) = 0;

    int getTableVersion() const { return m_tableVersion; }
    bool isValid() const { return m_tableVersion >= 0 && m_maker && m_parser; }
    // Empty without maker.
    QByteArray make(const int& line) const;
    // False without parser.
    bool decode(const int& line, const QByteArray& bytes);

protected:
    // Deletes the previous pair first.
    void install(int version, MyBaseObxFileTableMaker* maker, MyBaseObxFileTableParser* parser);

    int m_tableVersion = -1;
    std::unique_ptr<MyBaseObxFileTableMaker> m_maker;
    std::unique_ptr<MyBaseObxFileTableParser> m_parser;
};

class MyBaseObxFileTableFileVersionMaker : public MyBaseObxFileTableMaker
{
public:
    void setFileVersion(int version) { m_fileVersion = version; }
    void setOsVersion(const QList<int>& version) { m_osVersion = version; }

protected:
    int m_fileVersion = -1;
    QList<int> m_osVersion;
};

class MyBaseObxFileTableFileVersionParser : public MyBaseObxFileTableParser
{
public:
    bool isValid() const { return m_valid; }
    void clear();
    int getFileVersion() const { return m_fileVersion; }
    QList<int> getOsVersion() const { return m_osVersion; }

protected:
    bool m_valid = false;
    int m_fileVersion = -1;
    QList<int> m_osVersion;
};

// "  3b (version 43.8.1)": the file version in hexadecimal, then the
// program version.
class MyObxFileTableFileVersionMaker0 : public MyBaseObxFileTableFileVersionMaker
{
public:
    QByteArray make(const int& line) const override;
};

class MyObxFileTableFileVersionParser0 : public MyBaseObxFileTableFileVersionParser
{
public:
    bool decode(const int& line, const QByteArray& bytes) override;
};

// The "Version Fichier" section.
class MyObxFileTableFileVersion : public MyBaseObxFileTable
{
public:
    explicit MyObxFileTableFileVersion(int version = 0) { MyObxFileTableFileVersion::setTableVersion(version); }
    void setTableVersion(const int& version) override;

    void setFileVersion(int version);
    void setOsVersion(const QList<int>& version);
    int getFileVersion() const;
    QList<int> getOsVersion() const;
};

class MyBaseObxFileTableAppInfoMaker : public MyBaseObxFileTableMaker
{
public:
    void setAppName(const QByteArray& name) { m_appName = name; }
    void setJulianDate(long day) { m_julianDay = day; }
    void setTimeOfDayMs(int ms) { m_timeOfDayMs = ms; }

protected:
    QByteArray m_appName;
    long m_julianDay = -1;
    int m_timeOfDayMs = -1;
};

class MyBaseObxFileTableAppInfoParser : public MyBaseObxFileTableParser
{
public:
    bool isValid() const { return m_valid && !m_appName.isEmpty() && m_julianDay > 0 && m_timeOfDayMs > 0; }
    void clear();
    QByteArray getAppName() const { return m_appName; }
    long getJulianDate() const { return m_julianDay; }
    int getTimeOfDayMs() const { return m_timeOfDayMs; }

protected:
    bool m_valid = false;
    QByteArray m_appName;
    long m_julianDay = -1;
    int m_timeOfDayMs = -1;
};

// The six SoftVersion lines by index 0 to 5.
class MyObxFileTableAppInfoMaker4 : public MyBaseObxFileTableAppInfoMaker
{
public:
    static const QByteArray m_tableTag;
    QByteArray make(const int& line) const override;
};

// Lines 0 to 5 by index, or -1 for the six lines joined by LF.
class MyObxFileTableAppInfoParser4 : public MyBaseObxFileTableAppInfoParser
{
public:
    bool decode(const int& line, const QByteArray& bytes) override;

private:
    bool decodeLine(int line, const QByteArray& bytes);
};

// The "SoftVersion" section.
class MyObxFileTableAppInfo : public MyBaseObxFileTable
{
public:
    explicit MyObxFileTableAppInfo(int version = 4) { MyObxFileTableAppInfo::setTableVersion(version); }
    void setTableVersion(const int& version) override;

    void setAppName(const QByteArray& name);
    void setJulianDate(long day);
    void setTimeOfDayMs(int ms);
    QByteArray getAppName() const;
    long getJulianDate() const;
    int getTimeOfDayMs() const;
};
