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
    // Display flags stored with the group; bit 7: the node is expanded.
    unsigned char getGraph() const { return m_graph; }
    void setGraph(unsigned char graph) { m_graph = graph; }
    bool isExpand() const { return (m_graph & GraphExpanded) != 0; }
    void setExpand(bool expand);
    quint16 getImage(int index) const;
    void setImage(int index, unsigned short image);
    int getZv2Offset() const { return m_zv2Offset; }
    void setZv2Offset(int offset) { m_zv2Offset = offset; }

    int getAmbianceCount() const { return m_scenes.size(); }
    QAmbScene* getAmbianceListItem(int index) const;
    const QList<QAmbScene*>& getAmbianceListItems() const { return m_scenes; }
    // Takes ownership of a scene built with this group as parent; returns its position.
    int appendScene(QAmbScene* scene);
    // Creates, names and appends a new scene; the caller sets its room.
    QAmbScene* createZv2AmbianceScene();
    // False, and nothing deleted, when the scene is not one of this group's.
    bool deleteScene(QAmbScene* scene);

    int getNumberOfIo() const { return m_outputs.size(); }
    QBaseIo* getAmbianceOutput(int index) const;
    const QList<QBaseIo*>& getAmbianceOutputs() const { return m_outputs; }
    bool isInAmbianceGroup(QBaseIo* io) const { return isIoinList(io); }
    bool isIoinList(const QBaseIo* io) const;

    // Every scene keeps one item per output, item i for output i: these keep
    // the scenes' items in step with the output list.
    void addIoInList(QBaseIo* io);
    bool removeIo(int index);
    bool removeIo(QBaseIo* io);
    // The new output takes the old one's place (same I/O type only); the
    // scenes keep their actions for that place.
    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo);

    static constexpr unsigned char GraphExpanded = 0x80;

private:
    QString defaultSceneName(int number) const;

    QList<QAmbScene*> m_scenes;
    QList<QBaseIo*> m_outputs;
    unsigned char m_graph = 0;
    quint16 m_images[4] = {0, 0, 0, 0};
    QString m_name;
    int m_zv2Offset = 0;
};
