#include "ui/pages/pagefactory.h"

#include "ui/pages/duplicatesview.h"
#include "ui/pages/renameview.h"
#include "ui/pages/restructureview.h"
#include "workflows/duplicatesviewmodel.h"
#include "workflows/renameviewmodel.h"
#include "workflows/restructureviewmodel.h"
#include "workflows/toolsettings.h"

namespace {

// The page, whose model starts from its tool's last folder and options and keeps them.
template <typename Page> QWidget* remembering(Page* page)
{
    ToolSettings::remember(page->model());
    return page;
}

} // namespace

QWidget* createPage(Feature feature, QWidget* parent)
{
    switch (feature) {
    case Feature::rename:
        return remembering(new RenameView(parent));
    case Feature::duplicates:
        return remembering(new DuplicatesView(parent));
    case Feature::restructure:
        return remembering(new RestructureView(parent));
    }
    return nullptr;
}
