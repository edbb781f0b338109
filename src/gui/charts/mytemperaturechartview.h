#pragma once

#include "gui/charts/mytemperaturecharttooltip.h"

#include <QChartView>

class MyTemperatureAbstractChartMenu;
class MyTemperatureChart;
class MyTemperatureProfileModel;
class MyTemperatureSeries;

enum MyTemperatureAxisScale : quint8 {
    AxisScaleAuto = 1,
    AxisScale0To30 = 2,
    AxisScaleMinus20To80 = 3,
    AxisScale0To100 = 4,
};

// The chart of a day profile and the user's hands on it: a drag draws a new
// range, a double click or the arrow keys select one, the context menu adds or
// removes one. It also holds the snapping resolutions of the ranges.
class MyTemperatureChartView : public QtCharts::QChartView
{
    Q_OBJECT

public:
    explicit MyTemperatureChartView(QWidget* parent = nullptr);
    ~MyTemperatureChartView() override;

    MyTemperatureChart* getTemperatureChart() const;
    MyTemperatureProfileModel* getModel() const { return m_model; }
    void setModel(MyTemperatureProfileModel* model);
    MyTemperatureAbstractChartMenu* getMenu() const { return m_menu; }
    MyTemperatureChartTooltip* getTooltip() { return &m_tooltip; }

    MyTemperatureAxisScale getAxisScale() const { return m_axisScale; }
    void setAxisScale(const MyTemperatureAxisScale& scale);
    int getTemperatureResolution() const { return m_temperatureResolution; }
    void changeResolutionTemperature(const int& degrees);
    int getHourResolution() const { return m_hourResolution; }
    void changeResolutionHour(const int& minutes);

    static int roundAxisValue(const int& step, const int& value);
    static int computeMinY(const double& v);
    static int computeMaxY(const double& v);

    void resizeAxisY(const double& min, const double& max, const int& tickCount, const int& minorTickCount);
    void resizeAxisYForEmptyChart();
    void autoResizeAxes();
    void resizeAxesFollowingHeatingAndCoolingProfile();

    MyTemperatureSeries* getHeatingSeriesWithMaxY() const;
    MyTemperatureSeries* getHeatingSeriesWithMinY() const;
    MyTemperatureSeries* getCoolingSeriesWithMinY() const;
    MyTemperatureSeries* getCoolingSeriesWithMaxY() const;

    void selectSeries(const int& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

    void prepareChart();
    void connectSlots();
    void setOptions();

    // A subclass may replace the menu; the view deletes the one it holds.
    MyTemperatureAbstractChartMenu* m_menu = nullptr;

public slots:
    virtual void cb_context_menu_requested(QPoint position);
    void cb_model_series_added(MyTemperatureSeries* pSeries);
    void cb_series_double_clicked(QPointF point);

private:
    // The first heating (frame type 1) or cooling (2) range, replaced by each
    // later one whose set point is strictly beyond it in the given direction.
    template <class Range>
    MyTemperatureSeries* findExtreme(int profileId, bool greater, bool useMinY) const;

    MyTemperatureChartTooltip m_tooltip;
    MyTemperatureProfileModel* m_model = nullptr;
    MyTemperatureAxisScale m_axisScale = AxisScaleAuto;
    int m_temperatureResolution = 1;
    int m_hourResolution = 5;
};
