#include "catalogue/CatalogueView.h"

namespace qev::catalogue {

CatalogueView& catalogueView() {
  static CatalogueView v;
  return v;
}

CatalogueHooks& catalogueHooks() {
  static CatalogueHooks h;
  return h;
}

}  // namespace qev::catalogue
