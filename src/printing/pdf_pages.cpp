// Placeholder until the PDF renderer is built.
#include "printing/pdf_pages.h"

namespace gw {

PaperSize SystemPaper() { return {"a4", 595.276, 841.89}; }
PdfResult RenderPdf(const PageModel&, const PdfOptions&) { return {false, "", "PDF is not built yet"}; }

}  // namespace gw
