#pragma once

#include "ui/feature.h"

class QWidget;

// A new page for the tool, owned by parent: no results, and the tool's last folder and options.
QWidget* createPage(Feature feature, QWidget* parent);
