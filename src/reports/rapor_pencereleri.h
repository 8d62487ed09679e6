// The report windows that open through the loading-progress window.
#pragma once

// Registers the material list (target code 4) and the product list (target code 5) with the
// window opener; the main window calls it once when it is built.
void RaporPencereleriniKaydet();
