#pragma once
// The histogram on the accessibility bus: the chart view is a chart whose children are
// its bars, one accessible element per bar, named by its bin label and count ("1#: 12",
// HistogramBarName), placed where the bar is drawn, focused while the keyboard is on
// it (THistogramChart's current bar) and pressed to open its concordance.
//
// Bars are no objects of their own, so their interfaces are made by the chart's one
// when first asked for, registered with Qt's accessibility, and removed with it.

// Installs the accessible interface of THistogramChart; later calls do nothing. The
// chart's constructor calls it.
void installHistogramAccessibility();
