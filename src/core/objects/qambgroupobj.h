#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class QAmbScene;
class QBaseIo;

// An atmosphere: the outputs driven together, and the scenes that set them.
// The group owns its scenes; the outputs belong to their modules.
class QAmbGroupObj
{
    Q_DECLARE_TR_FUNCTIONS(QAmbGroupObj)

public:
    QAmbGroupObj();
    virtual ~QAmbGroupObj();

    QAmbGroupObj(const QAmbGroupObj&) = delete;
    QAmbGroupObj& operator=(const QAmbGroupObj&) = delete;

    virtual QString getNodeIcon(bool withStatus) const;

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    int getZv2Offset() const { return m_zv2Offset; }
    void setZv2Offset(int offset) { m_zv2Offset = offset; }

    int getAmbianceCount() const { return m_scenes.size(); }
    QAmbScene* getAmbianceListItem(int index) const;
    const QList<QAmbScene*>& getAmbianceListItems() const { return m_scenes; }
    // Takes ownership of a scene built with this group as parent; returns its position.
    int appendScene(QAmbScene* scene);

    int getNumberOfIo() const { return m_outputs.size(); }
    QBaseIo* getAmbianceOutput(int index) const;
    const QList<QBaseIo*>& getAmbianceOutputs() const { return m_outputs; }
    bool isInAmbianceGroup(QBaseIo* io) const { return isIoinList(io); }
    bool isIoinList(const QBaseIo* io) const;

private:
    QList<QAmbScene*> m_scenes;
    QList<QBaseIo*> m_outputs;
    QString m_name;
    int m_zv2Offset = 0;
};
