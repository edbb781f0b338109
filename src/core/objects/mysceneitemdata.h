#pragma once

#include "core/project/mytextitem.h"

#include <QByteArray>
#include <QExplicitlySharedDataPointer>

class QAmbScene;

// What one scene does with one output of its atmosphere group, in the form of
// the master's scene-action record. The operand bytes are stored unchanged;
// a text, a tuner station and DMX values are carried as values, which the
// project writer turns into table references.
class MySceneItemData
{
public:
    MySceneItemData() = default;
    explicit MySceneItemData(QAmbScene* scene);

    static constexpr int ParamCount = 4;
    static constexpr int DataCount = 3;

    // The command byte (a link command; 0 is no action).
    const unsigned char& getAction() const { return m_action; }
    void setAction(const unsigned char& action) { m_action = action; }

    // Parameters 0 to 3; another position stores nothing.
    void setParam(unsigned char value, int position);
    unsigned char getParam(int position) const;
    const unsigned char& getParam0() const { return m_params[0]; }
    const unsigned char& getParam1() const { return m_params[1]; }
    const unsigned char& getParam2() const { return m_params[2]; }
    const unsigned char& getParam3() const { return m_params[3]; }
    // Data bytes 0 to 2; another position stores nothing.
    void setData(unsigned char value, int position);
    unsigned char getData(int position) const;

    // A tuner station of the project's global tables; negative when not found.
    int getIdStation() const { return m_idStation; }
    void setIdStation(int id) { m_idStation = id; }
    const unsigned short& getTempo() const { return m_tempo; }
    void setTempo(const unsigned short& tempo) { m_tempo = tempo; }
    const unsigned short& getDelay() const { return m_delay; }
    void setDelay(const unsigned short& delay) { m_delay = delay; }
    const unsigned char& getModeDelay() const { return m_modeDelay; }
    void setModeDelay(const unsigned char& mode) { m_modeDelay = mode; }
    const unsigned char& getModeTempo() const { return m_modeTempo; }
    void setModeTempo(const unsigned char& mode) { m_modeTempo = mode; }
    QByteArray getDmxValue() const { return m_dmxValue; }
    void setDmxValue(const QByteArray& values) { m_dmxValue = values; }
    const unsigned char& getDmxMask() const { return m_dmxMask; }
    void setDmxMask(const unsigned char& mask) { m_dmxMask = mask; }
    // A new reference to the shared text; null when the item has none.
    QExplicitlySharedDataPointer<MyTextItem> getText() const { return m_text; }
    void setText(const QExplicitlySharedDataPointer<MyTextItem>& text);

    QAmbScene* getScene() const { return m_scene; }

private:
    QAmbScene* m_scene = nullptr;
    int m_idStation = 0;
    unsigned char m_action = 0;
    unsigned char m_params[ParamCount] = {};
    unsigned char m_data[DataCount] = {};
    unsigned short m_tempo = 0;
    unsigned short m_delay = 0;
    unsigned char m_modeDelay = 0;
    unsigned char m_modeTempo = 0;
    QByteArray m_dmxValue;
    unsigned char m_dmxMask = 0;
    QExplicitlySharedDataPointer<MyTextItem> m_text;
};
