#pragma once

#include "core/tempprofiles/mytempplageitem.h"
#include "core/tempprofiles/mytempprofileitem.h"
#include "gui/charts/mytemperaturemerger.h"
#include "gui/charts/mytemperaturesensorframe.h"
#include "gui/charts/mytemperaturesorter.h"
#include "gui/charts/mytemperaturesplitter.h"
#include "gui/charts/mytemperaturezerosfiller.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QStandardItemModel>

namespace QtCharts {
class QChart;
}
class MyTemperatureChartView;
class MyTemperaturePreviewSeries;
class MyTemperatureSeries;
template <MyTemperatureSensorFrame::FrameType Type>
class MyTemperatureColorSeries;

// The ranges of one profile chart, in the order of their ends, with the
// three-column table beside the chart, the selected range and the preview of
// a mouse drag. Ranges added with rules keep the day covered from 0:00 to
// 24:00 without overlaps, and no two neighbours share a set point.
//
// The model takes the ranges it is given: a range that leaves it, or that
// addSeries refuses, is handed to the event loop for destruction once the
// outermost edit has returned, so the rules can still read a range they removed
// a moment ago and a chart animation queued for it never meets a freed range.
class MyTemperatureProfileModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit MyTemperatureProfileModel(QObject* parent = nullptr);
    ~MyTemperatureProfileModel() override;

    MyTemperatureSeries*& operator[](const uint& i) { return m_series[int(i)]; }
    MyTemperatureSeries* const& operator[](const uint& i) const { return m_series.at(int(i)); }
    int size() const { return m_series.size(); }
    bool isEmpty() const { return m_series.isEmpty(); }
    const QList<MyTemperatureSeries*>& getSeries() const { return m_series; }

    void setChartView(MyTemperatureChartView* view) { m_chartView = view; }
    MyTemperatureChartView* getChartView() const { return m_chartView; }
    QtCharts::QChart* getChart() const;
    void setLastInsertedSeries(MyTemperatureSeries* range) { m_lastInserted = range; }
    MyTemperatureSeries* getLastInsertedSeries() const { return m_lastInserted; }
    MyTemperatureSeries* getSelectedSeries() const { return m_selected; }
    MyTemperaturePreviewSeries* getPreview() const { return m_preview; }

    int getHeatingProfile() const { return m_heatingProfile; }
    int getCoolingProfile() const { return m_coolingProfile; }
    void setHeatingProfile(const int& id);
    void setCoolingProfile(const int& id);

    int getSeriesIdxAt(const QPointF& value) const;
    bool isSeriesAt(const QPointF& value) const;
    int getSeriesIdxCoveringThatX(const double& x) const;
    double getHighestTemperature() const;
    double getLowestTemperature() const;
    int getIndexOfSelectedSeries() const;

    void append(MyTemperatureSeries* range);
    void addSeries(MyTemperatureSeries* range, const bool& withoutRules);
    void removeSeriesAt(const uint& i);
    void swap(const int& a, const int& b);
    void mergeWithPreviousSeries(const uint& i);
    void removeAllSeries();
    // What the menus' remove does: with fewer than two ranges all go,
    // otherwise range i (when there is one) merges into its predecessor.
    void deleteSeries(const int& i);

    void sortTable();
    void split();
    void fillWithZeros();
    void merge();

    void select(const int& i);
    void unselect(const int& i);
    void selectPreviousSeries();
    void selectNextSeries();

    bool hasPreview() const { return m_preview != nullptr; }
    void startPreview(const int& px, const int& py);
    void movePreview(const int& px, const int& py);
    void endPreview(const int& px, const int& py);
    void abortPreview();

    QList<MyTempPlageItem> convertToObxFormat() const;
    void importFromObx(QExplicitlySharedDataPointer<MyTempProfileItem> profile);
    // True while importFromObx builds the ranges of a stored profile: their
    // edges are the stored times, off the cursor grid or not.
    bool isImporting() const { return m_importing; }

    void addHeatingSeries(MyTemperatureColorSeries<MyTemperatureSensorFrame::FrameTypeHeating>* range);
    void addCoolingSeries(MyTemperatureColorSeries<MyTemperatureSensorFrame::FrameTypeCooling>* range);
    void removeHeatingSeries();
    void removeCoolingSeries();
    static void fillModelWithHeatingSeries(MyTemperatureProfileModel& model,
                                           QExplicitlySharedDataPointer<const MyTempProfileItem> profile);
    static void fillModelWithCoolingSeries(MyTemperatureProfileModel& model,
                                           QExplicitlySharedDataPointer<const MyTempProfileItem> profile);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void profileChanged();
    void seriesAdded(MyTemperatureSeries* pSeries);
    void seriesRemoved();
    void selectedSeries(int index);

private:
    // Counts nested edits; the outermost one destroys the ranges set aside.
    class EditScope
    {
    public:
        explicit EditScope(MyTemperatureProfileModel& model);
        ~EditScope();
        EditScope(const EditScope&) = delete;
        EditScope& operator=(const EditScope&) = delete;

    private:
        MyTemperatureProfileModel& m_model;
    };

    void appendWithoutAnimation(MyTemperatureSeries* range);
    void discard(MyTemperatureSeries* range);
    void destroyDiscarded();
    template <MyTemperatureSensorFrame::FrameType Type>
    void removeColorSeries();
    template <MyTemperatureSensorFrame::FrameType Type>
    static void fillModelWithColorSeries(MyTemperatureProfileModel& model,
                                         const QExplicitlySharedDataPointer<const MyTempProfileItem>& profile);

    QList<MyTemperatureSeries*> m_series;
    QList<MyTemperatureSeries*> m_discarded;
    int m_editDepth = 0;
    bool m_importing = false;
    MyTemperatureSeries* m_lastInserted = nullptr;
    MyTemperatureSeries* m_selected = nullptr;
    MyTemperaturePreviewSeries* m_preview = nullptr;
    MyTemperatureChartView* m_chartView = nullptr;
    MyTemperatureSorter m_sorter;
    MyTemperatureSplitter m_splitter;
    MyTemperatureZerosFiller m_zerosFiller;
    MyTemperatureMerger m_merger;
    int m_heatingProfile = -1;
    int m_coolingProfile = -1;
};
