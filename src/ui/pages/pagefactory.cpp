#include "ui/pages/pagefactory.h"

#include "ui/components/featurepage.h"

QWidget* createPage(Feature feature, QWidget* parent)
{
    // Until the tools' own pages exist, each tool shows its page frame with the header only.
    return new FeaturePage(feature, parent);
}
