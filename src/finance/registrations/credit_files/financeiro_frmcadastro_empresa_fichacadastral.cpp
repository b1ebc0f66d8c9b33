/*
 * Configures the shared FichaCadastral screen for companies, opens it, and fills its
 * identification labels from a company row. The descriptor goes to the base class at construction,
 * so its texts and numbers are fixed before MOSTRAR_EMPRESA can run. That method takes the code
 * held in LBLCRS, reads one row and chooses the document captions and values by the row's class.
 */
#include "finance/registrations/credit_files/financeiro_frmcadastro_empresa_fichacadastral.h"

#include "core/db/resultado.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"

#include <QLabel>
#include <QPushButton>

namespace arv::cadastros {

DescritorFicha FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL::descritor()
{
    DescritorFicha d;
    d.ficha = Ficha::Empresa;
    d.cfs = 221;
    d.titulo = QStringLiteral("CADASTRO FICHACADASTRO EMPRESA");
    d.legenda = QStringLiteral("FICHA CADASTRAL EMPRESA");
    d.tituloAjuda = QStringLiteral("CADASTRO EMPRESA");
    d.abaDono = QStringLiteral("Dados da Empresa");
    d.classeFaltando = QStringLiteral("FAVOR INFORMAR A CLASSE DO EMPRESA !");
    d.cepFaltando = QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO EMPRESA !");
    d.numeroFaltando = QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO EMPRESA !");
    d.passoNovoSocio = 2240;
    d.passoManterSocio = 2242;
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_RS_SOCIO");
    // A reference, so the assignments land in the descriptor being returned; a copy would lose
    // them. A number not set here keeps its default, which is the client screen's.
    auto &p = d.proc;
    p.GRIDSOCIO_Click = 19;
    p.MOSTRAR_SOCIO = 20;
    p.LBLMNOME_Click = 23;
    p.MSKCEP_KeyPress = 24;
    p.MOSTRAR_CEP_SOCIO = 25;
    p.MSKCNPJ_LostFocus = 26;
    p.MSKCPF_LostFocus = 33;
    p.OPTFIM_Click = 38;
    p.OPTQQPARTE_Click = 39;
    p.OPTCOMECA_Click = 40;
    p.LBLLIMPARPESQUISA_Click = 41;
    p.TXTIE_LostFocus = 63;
    p.TXTNUMERO_Change = 66;
    p.TXTPESQUISA_Change = 70;
    p.TXTPESQUISA_KeyPress = 71;
    p.AJUSTAR_GRIDSELRAZAO = 73;
    p.CARREGAR_GRIDSELRAZAO = 74;
    p.CmbClasse_Click = 75;
    p.GRAVAR_SOCIO = 77;
    p.CMBINDICADORIE_Click = 78;
    p.CMBCOMPLEMENTO_Click = 79;
    p.CARREGAR_GRIDSOCIO = 81;
    p.AJUSTAR_GRIDSELRAZAO_SOCIO = 111;
    p.CARREGAR_GRIDDADOS = 112;
    p.BTFECHARSOCIO_Click = 109;
    p.BtExcluir_Click = 110;
    p.BtAlterar_Click = 115;
    return d;
}

FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL::FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL(const db::Sessao &sessao,
                                                                                           QWidget *pai)
    : FichaCadastral(descritor(), sessao, pai)
{
}

// Both refusals return before any label is set here, so the data already on screen stays. Those
// returns leave only the lambda, and control goes back through guardar.
void FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL::MOSTRAR_EMPRESA()
{
    guardar(113, QStringLiteral("MOSTRAR_EMPRESA"), [this] {
        // Stays unset when LBLCRS is empty, so the lookup can tell "no code given" from a code of
        // 0.
        std::optional<qint32> crs;
        if (!LBLCRS.isEmpty()) {
            bool ok = false;
            // "12" gives 12, while "12A" or a number too large for an int leaves ok false and ends
            // with the message.
            crs = LBLCRS.toInt(&ok);
            // A code that is no number names no company.
            if (!ok) {
                ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), this);
                return;
            }
        }
        const std::optional<db::Linha> a = lerEmpresaOuPrimeira(crs);
        if (!a) {
            ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), this);
            return;
        }
        exibirIdentificacao(*a);
        const QString classe = a->texto(u"CLASSE");
        // Null is tested apart from the text comparison, because only a missing class sets the
        // person type to "0".
        if (a->nulo(u"CLASSE")) {
            gTIPO_PESSOA = QStringLiteral("0");
            LBLIERG->clear();
            LBLCNPJCPF->clear();
        } else if (classe == u"F" || classe == u"J") {
            // With "J" the captions become IE and CNPJ and the row's values are shown; with "F"
            // they become RG and CPF over blank values.
            const bool fisica = classe == u"F";
            LBLMRGIE->setText(fisica ? QStringLiteral("RG") : QStringLiteral("IE"));
            LBLMCPFCNPJ->setText(fisica ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
            // The company register keeps a company's documents: a person shows none.
            LBLIERG->setText(fisica ? QString() : a->texto(u"IE"));
            LBLCNPJCPF->setText(fisica ? QString() : a->texto(u"CNPJ"));
        } else {
            // No document kind: none of the company shown before.
            LBLIERG->clear();
            LBLCNPJCPF->clear();
        }
        LBLCONTATO_PRINCIPAL->setText(a->texto(u"CONTATO_PRINCIPAL"));
    });
}

void abrirFinanceiroFrmCadastroEmpresaFichaCadastral(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL(sessao, pai);
    // Qt deletes the window once it closes, so no pointer to it is kept or freed here.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
