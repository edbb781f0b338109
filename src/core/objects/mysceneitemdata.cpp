/*
 * Bounds-checked access to the parameter and data bytes of a scene item, and the taking over of
 * its text. Writes outside the arrays are logged and dropped, while reads outside them give 0
 * without a log entry.
 */
#include "core/objects/mysceneitemdata.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

MySceneItemData::MySceneItemData(QAmbScene* scene)
    : m_scene(scene)
{
}

void MySceneItemData::setParam(unsigned char value, int position)
{
    if (position < 0 || position >= ParamCount) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mysceneitemdata offset out of range") << "offset out of range";
        return;
    }
    m_params[position] = value;
}

unsigned char MySceneItemData::getParam(int position) const
{
    // 0 can also be a stored value, so a caller cannot tell a bad position from a zero byte.
    return position >= 0 && position < ParamCount ? m_params[position] : 0;
}

void MySceneItemData::setData(unsigned char value, int position)
{
    if (position < 0 || position >= DataCount) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mysceneitemdata offset out of range") << "offset out of range";
        return;
    }
    m_data[position] = value;
}

unsigned char MySceneItemData::getData(int position) const
{
    return position >= 0 && position < DataCount ? m_data[position] : 0;
}

void MySceneItemData::setText(const QExplicitlySharedDataPointer<MyTextItem>& text)
{
    // The shared pointer releases the old text, deleting it with its last reference.
    if (m_text != text)
        m_text = text;
}
