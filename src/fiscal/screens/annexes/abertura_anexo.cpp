#include "fiscal/screens/annexes/abertura_anexo.h"

#include "core/ui/navegador.h"
#include "fiscal/screens/annexes/fiscal_frmnfe_anexo_detalhe_produtos.h"
#include "fiscal/screens/annexes/fiscal_frmnfe_anexo_detalhe_transporte.h"

namespace arv::fiscal {

namespace {

bool umDe(QStringView titulo, std::initializer_list<QStringView> titulos)
{
    for (QStringView t : titulos)
        if (t == titulo)
            return true;
    return false;
}

} // namespace

bool itemReconheceVista(QStringView titulo)
{
    // The NFC-e, CT-e and correction-letter views share one title; the item they
    // picked is shown like any other view's.
    return umDe(titulo, {titulo_vista::PROPRIO_ENTRADA, titulo_vista::PROPRIO_SAIDA, titulo_vista::TERCEIRO,
                         titulo_vista::EMISSAO, titulo_vista::DETALHE});
}

bool transporteReconheceVista(QStringView titulo)
{
    return umDe(titulo, {titulo_vista::PROPRIO_SAIDA, titulo_vista::PROPRIO_ENTRADA});
}

bool abrirDetalheProdutos(const AberturaAnexo &abertura, const db::Sessao &sessao, QWidget *pai)
{
    if (!abertura.IDpRNF)
        return false;
    // A new screen for every opening: nothing of an earlier item is left on it.
    auto *anexo = new FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS(sessao, pai);
    anexo->setAttribute(Qt::WA_DeleteOnClose);
    anexo->iniciar(abertura);
    ui::Navegador::atual().abrirModal(anexo);
    return true;
}

void abrirDetalheTransporte(const AberturaAnexo &abertura, const db::Sessao &sessao, QWidget *pai)
{
    auto *anexo = new FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE(sessao, pai);
    anexo->setAttribute(Qt::WA_DeleteOnClose);
    anexo->iniciar(abertura);
    ui::Navegador::atual().abrirModal(anexo);
}

} // namespace arv::fiscal
