#pragma once
// Product data procedures of the DORVET and DORVOX plus injection systems in concrete.
// Each fills size slot i (0 = the product-wide slot) and the type's scalars of the design
// state; the per-size dispatcher calls them after it has set its per-slot defaults.
namespace qev::products {

// DORVET and DORV-KI
void p_DORVET(int i);         // threaded rods
void p_DORVET_rec(int i);     // threaded rods, technical-handbook values
void p_DORVETBst(int i);      // reinforcing bars
void p_DORVETBst_rec(int i);  // reinforcing bars, technical-handbook values
void p_DORVET_IG(int i);      // internal-thread sleeves of fixed depth
void p_DORVET_IG_var(int i);  // internal-thread sleeves of variable depth

// DORVOX plus
void p_DORVOXplus(int i);        // threaded rods
void p_DORVOXplusBst(int i);     // reinforcing bars
void p_DORVOXplusIG(int i);      // internal-thread sleeves of fixed depth
void p_DORVOXplusIG_var(int i);  // internal-thread sleeves of variable depth

}  // namespace qev::products
