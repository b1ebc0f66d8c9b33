#include "finance/postings/settlement/entrega_lote.h"

#include "finance/postings/posting/abertura_lancamento.h"

#include <memory>

namespace arv::lancamentos {

namespace {

class Retorno final : public RetornoLancamento {
public:
    explicit Retorno(std::function<void()> f) : f_(std::move(f)) {}
    void lancamentoConcluido(const QString &) override
    {
        if (f_)
            f_();
    }

private:
    std::function<void()> f_;
};

} // namespace

void entregarLoteAoLancamento(const db::Sessao &sessao, const QString &moedaPadrao, const LoteEntregue &lote,
                              std::function<void()> concluido, QWidget *pai)
{
    DadosLoteBoleto d;
    d.PRC = lote.PRC;
    d.PSE = lote.PSE;
    d.acao = lote.acao;
    d.nLOG = lote.nLOG;
    d.moedaPago = lote.moedaPago;
    d.quantidade = lote.quantidade;
    d.razaoSocial = lote.razaoSocial;
    d.vencimento = lote.vencimento;
    d.pagamento = lote.pagamento;
    // The posting screen may outlive this call (a navigator that does not block):
    // the hand-back stays until the next batch is handed over.
    static std::unique_ptr<Retorno> retorno;
    retorno = std::make_unique<Retorno>(std::move(concluido));
    abrirLancamento(sessao, moedaPadrao, AberturaLancamento::doLote(d, retorno.get()), pai);
}

} // namespace arv::lancamentos
