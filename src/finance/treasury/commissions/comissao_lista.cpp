// The employee's commission list: selection, layout, marking and the conclusion.
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "finance/treasury/commissions/comissao_interno.h"
#include "finance/treasury/commissions/financeiro_frmcomissaovdaserv.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace arv::tesouraria {

namespace {

using A = ui::Grade::Alinhamento;
using comissao::Dinheiro;

// Both positions count from zero in kColunasComissao. Moving a column there means changing these
// and the order of the cells built in CARREGA_GRIDCOMISSAO.
constexpr int kColunaPagar = 10;
constexpr int kColunaTotal = 6;

const std::array<ui::Grade::Cabecalho, 11> kColunasComissao{{
    {u"FAVORECIDO", 4500, A::EsquerdaCentro},
    {u"DATA", 1200, A::CentroCentro},
    {u"NR.OS", 1000, A::CentroCentro},
    {u"PDV", 1000, A::CentroCentro},
    {u"VL. COMISSÃO", 1500, A::DireitaCentro},
    {u"IMPOSTO", 1500, A::CentroCentro},
    {u"VL.TOT.COMIS", 1500, A::Geral},
    {u"VL. PAGO", 1500, A::DireitaCentro},
    {u"DT. PAGO", 1200, A::CentroCentro},
    {u"POSIÇÃO", 1500, A::CentroCentro},
    {u"PAGAR", 1500, A::CentroCentro},
}};

// A missing amount gives a blank cell, so it stays distinct from a zero amount on screen.
QString valor(const std::optional<Dinheiro> &v)
{
    return v ? v->formatar() : QString();
}

QString dia(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// Must run before each CARREGA_GRIDCOMISSAO, which only adds to the total and appends ids: without
// this reset a second load would count the earlier list again.
void FINANCEIRO_FRMCOMISSAOVDASERV::AJUSTA_GRIDCOMISSAO()
{
    guardar(comissao::proc::AJUSTA_GRIDCOMISSAO, QStringLiteral("AJUSTA_GRIDCOMISSAO "), [this] {
        vTOTAL_LISTA = vTOTAL_MARCADO = Dinheiro();
        QTDE_MARCADA = 0;
        idsLinhas_.clear();
        GridComissao->montarDeNovo(kColunasComissao);
        GridComissao->show();
    });
}

// Under its own tag also where another option reloads the list.
void FINANCEIRO_FRMCOMISSAOVDASERV::SELECIONAR_COMISSAO()
{
    guardar(comissao::proc::SELECIONAR_COMISSAO, QStringLiteral("SELECIONAR_COMISSAO "), [this] { selecionarComissao(); });
}

void FINANCEIRO_FRMCOMISSAOVDASERV::selecionarComissao()
{
    // An employee code that is blank or not a number becomes 0 here, as toInt() gives 0 for it.
    const std::vector<comissao::Comissao> lista = comissao::comissoesEmitidas(LBLCODIGORAZAO.toInt());
    // A list read again has no row ticked: the earlier marks' value and "Concluir"
    // would pay this employee what another one's rows added up to.
    TxtVlDespesa->clear();
    // Called after the box is cleared because it reads the box: a change and amount paid worked
    // out for the earlier value are dropped.
    despesaMudada();
    BtConcluir->hide();
    if (lista.empty()) {
        ui::Mensagens::atual().mostrar(this, QStringLiteral("Não Ocorreu Seleção de dados !"),
                                       QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"),
                                       ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
        LBLCODIGORAZAO.clear();
        PAINEL->CMBRAZAOSOCIAL->setEditText(QString());
        PAINEL->CMBRAZAOSOCIAL->setCurrentIndex(-1);
        Lblvlcomissao->clear();
        vTOTAL_MARCADO = Dinheiro();
        QTDE_MARCADA = 0;
        idsLinhas_.clear();
        LblVlCom->hide();
        Lblvlcomissao->hide();
        GridComissao->show();
        // Leaves a small blank grid. GridComissao_Click tests the first cell for text, so a click
        // on a blank row marks nothing.
        GridComissao->limpar();
        GridComissao->definirColunas(2);
        GridComissao->definirLinhas(2);
        BtConcluir->hide();
        return;
    }
    AJUSTA_GRIDCOMISSAO();
    CARREGA_GRIDCOMISSAO(lista);
}

void FINANCEIRO_FRMCOMISSAOVDASERV::CARREGA_GRIDCOMISSAO(const std::vector<comissao::Comissao> &lista)
{
    guardar(comissao::proc::CARREGA_GRIDCOMISSAO, QStringLiteral("CARREGA_GRIDCOMISSAO "), [this, &lista] {
        // Read once for the whole list, since the wording of each row's situation depends on the
        // option chosen on screen.
        const bool pendente = CMBSEL->currentText() == comissao::kComissao && CMBOPCAO->currentText() == u"PENDENTE";
        std::vector<QStringList> linhas;
        linhas.reserve(lista.size());
        for (const comissao::Comissao &c : lista) {
            // The list total adds the commission itself, while marking adds the total column. A
            // row with commission 100,00 and total 90,00 adds 100,00 to the label here and 90,00
            // to the payment when ticked.
            if (c.vComissao)
                vTOTAL_LISTA += *c.vComissao;
            linhas.push_back({c.razaoSocial, dia(c.emissao), c.NR_OS, c.NR_VDA, valor(c.vComissao), valor(c.vImposto),
                              valor(c.vTotComissao), valor(c.vPago), dia(c.pago),
                              comissao::palavraSituacao(c.situacao, pendente), QString()});
            // The cells do not carry the id, so ids are pushed in row order and a row is tied to
            // its id by position alone.
            idsLinhas_.push_back(c.ID);
        }
        GridComissao->adicionarLinhas(linhas);
        Lblvlcomissao->setText(vTOTAL_LISTA.formatar());
        LblVlCom->show();
        Lblvlcomissao->show();
    });
}

void FINANCEIRO_FRMCOMISSAOVDASERV::GridComissao_Click()
{
    // A click on the heading or on a blank row skips the marking but still shows the value frame.
    if (CMBSEL->currentText() == comissao::kComissao && CMBOPCAO->currentText() == u"PAGAMENTO") {
        // Also after "Concluir": the value box follows the marks, and the save pays the rows ticked then.
        const int r = GridComissao->linhaAtual();
        // An unmarking ends the click: the value frame and the symbol stay as they are.
        if (r >= 1 && !GridComissao->texto(r, 0).isEmpty() && !marcarLinha(r))
            return;
        FRAVALORDESPESA->show();
        LBLSIGLA->clear();
        return;
    }
    if (CMBSEL->currentText() == u"BOLETOS" && GridComissao->linhaAtual() >= 1 && !duplicatasLinhas_.empty())
        MOSTRAR_DADOS_DESPESA();
}

bool FINANCEIRO_FRMCOMISSAOVDASERV::marcarLinha(int r)
{
    // The amount is read back from the text of the cell. Text that gives no amount counts as zero,
    // so such a row can be ticked without changing the sum.
    const Dinheiro valor = Dinheiro::doBrasil(GridComissao->texto(r, kColunaTotal)).value_or(Dinheiro());
    // This is the state after the click, not before it. With rows of 150,00 and 80,00 both ticked
    // the sum is 230,00 and the count 2; clicking the first again leaves 80,00 and 1, and returns
    // false.
    const bool marcada = GridComissao->texto(r, kColunaPagar) != u"SIM";
    if (!marcada) {
        GridComissao->definirTexto(r, kColunaPagar, QString());
        vTOTAL_MARCADO -= valor;
        --QTDE_MARCADA;
    } else {
        GridComissao->definirTexto(r, kColunaPagar, QStringLiteral("SIM"));
        vTOTAL_MARCADO += valor;
        ++QTDE_MARCADA;
    }
    // The amount given follows the value box only when that box is left.
    TxtVlDespesa->setText(vTOTAL_MARCADO.formatar());
    // Needs the new sum already in the box. A value the user typed there is replaced at each tick.
    despesaMudada();
    // Goes by the count and not the sum, so ticked rows that add up to zero still allow the
    // conclusion.
    BtConcluir->setVisible(QTDE_MARCADA > 0);
    return marcada;
}

void FINANCEIRO_FRMCOMISSAOVDASERV::BtConcluir_Click()
{
    // Nothing is saved at this point: the click fills in the payment's data, locks the choices
    // already made and offers the save or cancel buttons.
    LBLPROCESSO = ui::modo::INCLUIR.toString();
    LBLTIPORAZAO_RESUMO = PAINEL->CMBTIPORAZAO->currentText();
    // The register's name of the employee chosen (the list shows the short name).
    LBLRAZAOSOCIAL_RESUMO = PAINEL->LBLRAZAOSOCIAL->text().isEmpty() ? PAINEL->CMBRAZAOSOCIAL->currentText()
                                                                      : PAINEL->LBLRAZAOSOCIAL->text();
    LBLESPECIE = QStringLiteral("FUNCIONARIO");
    // Set before the classification is looked up below, which takes the employee from this copy.
    LBLCRS = LBLCODIGORAZAO;
    FRAESTATISTICA->show();
    LBLTIPODESPESA->setText(QStringLiteral("34"));
    // The list is cut down to one entry so that the type shown and its item data agree with the
    // code set above.
    CmbTpDespesa->clear();
    CmbTpDespesa->addItem(QStringLiteral("COMISSAO"), 34);
    CmbTpDespesa->setCurrentIndex(0);
    // When no classification is found the four cost centre and expense labels keep what they held.
    if (const std::optional<comissao::Classificacao> c = comissao::classificacaoDoCargo(LBLCRS.toInt())) {
        LBLCODIGOCCUSTO->setText(c->codigoCCusto);
        LBLCODIGOGASTO->setText(c->codigoGasto);
        LBLCCUSTO->setText(c->ccusto);
        LBLGASTO->setText(c->gasto);
    }
    FRAOBS->show();
    FRATELAPAG->show();
    // Disabling the frame stops typing only. The grid stays enabled, and a tick made now still
    // rewrites the value box through marcarLinha.
    FRAVALORDESPESA->setEnabled(false);
    CMBFORMAOPERACAOFI->setEnabled(false);
    CMBOPERACAOFI->setEnabled(false);
    // The party panel is locked so the employee cannot be switched after the name and code were
    // copied above.
    PAINEL->setEnabled(false);
    BtConcluir->hide();
    BtSalvar->show();
    BTCancel->show();
}

} // namespace arv::tesouraria
