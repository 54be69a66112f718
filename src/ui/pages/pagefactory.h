#pragma once

#include "ui/feature.h"

class QWidget;

// A new page for the tool, in its initial state, owned by parent.
QWidget* createPage(Feature feature, QWidget* parent);
