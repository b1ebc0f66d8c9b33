/*
 * Configures the shared FichaCadastral screen for clients and opens it. The descriptor carries the
 * form number, texts, partner step codes and save-procedure name; the constructor hands it to the
 * base class and adds no behaviour of its own. The opening function creates the window and passes
 * it to the navigator as a modal.
 */
#include "finance/registrations/credit_files/financeiro_frmcadastro_cliente_fichacadastral.h"

#include "core/ui/navegador.h"

namespace arv::cadastros {

DescritorFicha FINANCEIRO_FRMCADASTRO_CLIENTE_FICHACADASTRAL::descritor()
{
    DescritorFicha d;
    d.ficha = Ficha::Cliente;
    d.cfs = 199;
    d.titulo = QStringLiteral("CADASTRO FICHACADASTRO CLIENTE");
    d.legenda = QStringLiteral("FICHA CADASTRAL CLIENTE");
    d.tituloAjuda = QStringLiteral("CADASTRO CLIENTE");
    d.abaDono = QStringLiteral("Dados do Cliente");
    d.classeFaltando = QStringLiteral("FAVOR INFORMAR A CLASSE DO CLIENTE !");
    d.cepFaltando = QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO CLIENTE !");
    d.numeroFaltando = QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !");
    d.passoNovoSocio = 1014;
    d.passoManterSocio = 1015;
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_RS_CLIENTE_SOCIO");
    // The procedure numbers of this screen are the descriptor's defaults.
    return d;
}

// descritor() runs before the base class is constructed, which works because it is static and
// touches no member of the object.
FINANCEIRO_FRMCADASTRO_CLIENTE_FICHACADASTRAL::FINANCEIRO_FRMCADASTRO_CLIENTE_FICHACADASTRAL(const db::Sessao &sessao,
                                                                                           QWidget *pai)
    : FichaCadastral(descritor(), sessao, pai)
{
}

void abrirFinanceiroFrmCadastroClienteFichaCadastral(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_CLIENTE_FICHACADASTRAL(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
