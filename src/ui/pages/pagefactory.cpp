#include "ui/pages/pagefactory.h"

#include "ui/pages/duplicatesview.h"
#include "ui/pages/renameview.h"
#include "ui/pages/restructureview.h"

QWidget* createPage(Feature feature, QWidget* parent)
{
    switch (feature) {
    case Feature::rename:
        return new RenameView(parent);
    case Feature::duplicates:
        return new DuplicatesView(parent);
    case Feature::restructure:
        return new RestructureView(parent);
    }
    return nullptr;
}
