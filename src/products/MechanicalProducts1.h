#pragma once
// Product data of the drop-in anchors, the wedge anchors with two depths and with variable
// embedment, the cone-model bonded anchor and the concrete screws. Each procedure fills one
// size slot (0 = product-wide slot) of the per-size values and the product-wide minima; the
// per-size dispatcher sets its defaults for the slot before the call.
namespace uProduktdaten {

void p_RUMOvz(int DNr);
void p_RUMOKvz(int DNr);
void p_RUMO_RUMOKA4HCR(int DNr);
void p_GALTERplus(int DNr);
void p_GALTERplusA4HCR(int DNr);
void p_DORVANneu(int i);
void p_GALTER3(int i);
void p_GRENTA(int i);
void p_GRENTA2(int i);
void p_GRENTA_B(int i);

}  // namespace uProduktdaten
