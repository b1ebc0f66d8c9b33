#pragma once

#include <QString>

// The freight sub-form of the purchasing area takes the payment terms of a
// freight expense from the finance screens that post one (the posting screen in
// step 4219, the partners' expense screen on "COMPRA"). Neither area links the
// other: the sub-form registers itself here while it is open.
namespace arv::aberturas {

// The terms handed in: the amount as the handing screen shows it, and the
// payment type, form and operation with their codes.
struct PagamentoFrete {
    QString valor;
    QString tipoOpfi, formaOpfi, operacao;
    qint32 tOPFI = 0, fOPFI = 0, OPFI = 0;
};

class ReceptorFrete {
public:
    virtual ~ReceptorFrete() = default;
    virtual void receberPagamento(const PagamentoFrete &pagamento) = 0;
};

// The sub-form open at this moment, or nullptr: terms handed with none open are
// written nowhere.
ReceptorFrete *freteAberto();

// Keeps a sub-form registered as the open one for its lifetime; the one opened
// last wins, and closing it gives the place back to the one before.
class FreteAberto {
public:
    explicit FreteAberto(ReceptorFrete *receptor);
    ~FreteAberto();
    FreteAberto(const FreteAberto &) = delete;
    FreteAberto &operator=(const FreteAberto &) = delete;

private:
    ReceptorFrete *anterior_;
    ReceptorFrete *receptor_;
};

} // namespace arv::aberturas
