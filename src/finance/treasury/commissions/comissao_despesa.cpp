// An existing expense shown from the bill list or by its number, for alteration,
// and the expense classification.
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "finance/ledger/despesa_lida.h"
#include "finance/treasury/commissions/comissao_interno.h"
#include "finance/treasury/commissions/financeiro_frmcomissaovdaserv.h"
#include "core/ui/navegador.h"
#include "finance/treasury/commissions/pagamento_direto.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace arv::tesouraria {

namespace {

using A = ui::Grade::Alinhamento;

// The order here must match the cells carregarBoletos pushes for each row. "NR" has to stay in
// column 0, because MOSTRAR_DADOS_DESPESA reads the bill number back from that cell.
const std::array<ui::Grade::Cabecalho, 12> kColunasBoletos{{
    {u"NR", 900, A::CentroCentro},
    {u"VL.DESPESA", 1100, A::DireitaCentro},
    {u"DT EMISSÃO", 1100, A::CentroCentro},
    {u"DT VENCto", 1100, A::CentroCentro},
    {u"FAVORECIDO", 4500, A::EsquerdaCentro},
    {u"TP PAGTO", 1300, A::EsquerdaCentro},
    {u"FORMA PAGTO", 1500, A::EsquerdaCentro},
    {u"PAGAMENTO", 1500, A::EsquerdaCentro},
    {u"CODIGO", 1000, A::EsquerdaCentro},
    {u"DESCRIÇÃO DA DESPESA", 5000, A::EsquerdaCentro},
    {u"TIPO RAZAO", 1500, A::EsquerdaCentro},
    {u"ESPECIE RAZAO", 2000, A::EsquerdaCentro},
}};

// Shows a message with only an Ok button. An empty title falls back to the default one, so callers
// pass a title only when they need another, as the missing-link message does with "ATENÇÃO".
void ok(QWidget *pai, const QString &texto, ui::Mensagens::Icone icone = ui::Mensagens::Icone::Nenhum,
        const QString &titulo = QString())
{
    ui::Mensagens::atual().mostrar(pai, texto, titulo.isEmpty() ? ui::tituloPadrao() : titulo, icone,
                                   ui::Mensagens::Botoes::Ok);
}

} // namespace

// Puts the shared grid into its bill layout. The two commission labels are hidden because they do
// not apply to bills. carregarBoletos calls this before adding rows.
void FINANCEIRO_FRMCOMISSAOVDASERV::AJUSTA_GRIDBOLETOS()
{
    GridComissao->montarDeNovo(kColunasBoletos);
    GridComissao->show();
    LblVlCom->hide();
    Lblvlcomissao->hide();
}

// Refills the grid with open bills and keeps duplicatasLinhas_ in step with it: the list is
// cleared here and gets one bill number per row, in row order. Any sorting or filtering of one has
// to be applied to the other.
void FINANCEIRO_FRMCOMISSAOVDASERV::carregarBoletos()
{
    // The dedicated filter combo counts only while it is visible and holds text; otherwise the
    // option combo supplies the filter word. With the filter combo hidden, a leftover "VENCIDOS"
    // in it is ignored and the text of CMBOPCAO is used.
    const QString filtro = CMBFILTROBOLETO->isVisible() && !CMBFILTROBOLETO->currentText().isEmpty()
                               ? CMBFILTROBOLETO->currentText()
                               : CMBOPCAO->currentText();
    AJUSTA_GRIDBOLETOS();
    duplicatasLinhas_.clear();
    std::vector<QStringList> linhas;
    // The session's date, not the machine clock, is the day against which bills count as overdue
    // or falling due.
    for (const comissao::Boleto &b : comissao::boletosAbertos(filtro, sessao().data)) {
        // The twelve cells follow kColunasBoletos in order. A bill without an expense type gets an
        // empty code cell rather than a zero.
        linhas.push_back({QString::number(b.NR_DUPLICATA), b.valor.formatar(), texto::FORMATAR_DATA(b.emissao),
                          texto::FORMATAR_DATA(b.vencimento), b.favorecido, b.tipoOpfi, b.formaOpfi, b.operacao,
                          b.TPD ? QString::number(*b.TPD) : QString(), b.nomeDespesa, b.tipoRS, b.especie});
        duplicatasLinhas_.push_back(b.NR_DUPLICATA);
    }
    GridComissao->adicionarLinhas(linhas);
}

// The bill road: the expense linked to the bill clicked, refused when paid.
void FINANCEIRO_FRMCOMISSAOVDASERV::MOSTRAR_DADOS_DESPESA()
{
    guardar(comissao::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] {
        // With an alteration already under way, the number in TXTNR_DESPESA decides and the grid
        // row is not consulted.
        if (alterando_) {
            consultarPorNumero();
            return;
        }
        const int r = GridComissao->linhaAtual();
        const std::optional<qint32> nr = comissao::despesaDoBoleto(GridComissao->texto(r, 0).toInt());
        if (!nr) {
            ok(this, QStringLiteral("NÃO HÁ DESPESA RELACIONADA COM ESSA DUPLICATA "), ui::Mensagens::Icone::Critico,
               QStringLiteral("ATENÇÃO"));
            return;
        }
        TXTNR_DESPESA->setText(QString::number(*nr));
        // The number and the flag must both be set before mostrarDespesa, which returns at once
        // when the number is empty or when neither altering nor deleting is on.
        alterando_ = true;
        mostrarDespesa(true);
        // mostrarDespesa returns no result; it clears the number when the expense does not exist
        // or is already paid. That empty field is the refusal signal here. Dropping alterando_
        // again lets the next click take the bill road instead of the number road.
        if (TXTNR_DESPESA->text().isEmpty()) {
            alterando_ = false;
            return;
        }
        // Reached only once the expense is really on screen, so a refused bill leaves the process
        // label as it was.
        LBLPROCESSO = ui::modo::ALTERAR.toString();
    });
}

// The number road: the expense of TXTNR_DESPESA shown for alteration (or deletion).
void FINANCEIRO_FRMCOMISSAOVDASERV::consultarPorNumero()
{
    mostrarDespesa(false);
}

// Loads one expense into the payment form for altering or deleting. It first refuses a missing or
// paid expense, then fills the fields, sets what may be edited and finally resolves the
// classification. peloBoleto affects only how the party type is derived; everything else is the
// same on both roads.
void FINANCEIRO_FRMCOMISSAOVDASERV::mostrarDespesa(bool peloBoleto)
{
    if ((!alterando_ && !excluindo_) || TXTNR_DESPESA->text().isEmpty())
        return;
    const std::optional<lancamentos::DespesaLida> d = lancamentos::lerDespesa(TXTNR_DESPESA->text().toInt());
    if (!d) {
        ok(this, QStringLiteral("ESTE NR DE DESPESA NÃO EXISTE "));
        TXTNR_DESPESA->clear();
        return;
    }
    // An expense stored without a valid issue date takes the session's date.
    MSKDT_EM = d->emissao.isValid() ? d->emissao : sessao().data;
    // "F" marks the bill as paid, which blocks alteration and deletion alike; only the wording
    // differs. The check comes before the form is filled, so a refused expense does not replace
    // the party and values on screen.
    if (d->SIT_DUPLI == u"F") {
        ok(this, excluindo_ ? QStringLiteral("ESTA DESPESA NÃO PODE SER EXCLUIDA ,POIS JA FOI EFETUADO O PAGAMENTO "
                                             "DA MESMA,FAVOR EXCLUIR O PAGAMENTO E DEPOIS EXCLUIR A DESPESA")
                            : QStringLiteral("ESTA DESPESA NÃO PODE SER ALTERADA ,POIS JA FOI EFETUADO O PAGAMENTO "
                                             "DA MESMA,FAVOR EXCLUIR O PAGAMENTO E DEPOIS EXCLUIR A DESPESA"));
        TXTNR_DESPESA->clear();
        return;
    }
    // Runs before the stored values are written, so the expense's own data has the last word on
    // the fields set below.
    comissao::preencherPagamento(*this);
    LBLRAZAOSOCIAL_RESUMO = d->razaoSocial;
    LBLESPECIE = d->especie;
    // An expense without a party code shows "0", not an empty label.
    LBLCRS = QString::number(d->CRS.value_or(0));
    LBLCODIGORAZAO = LBLCRS;
    // From a bill any party kind names its own type; by number a kind outside the
    // known ones leaves the type shown before.
    if (const std::optional<QString> tipo = comissao::tipoDaEspecie(d->especie, !peloBoleto))
        LBLTIPORAZAO_RESUMO = *tipo;
    PAINEL->mostrarParte(LBLTIPORAZAO_RESUMO, LBLRAZAOSOCIAL_RESUMO);
    PAINEL->mostrarEscolhida();
    PAINEL->show();
    // The party is shown for reference only and cannot be exchanged for another one here.
    PAINEL->setEnabled(false);
    TxtVlDespesa->setText(d->valor.value_or(texto::Dinheiro()).formatar());
    // An unknown currency leaves the symbol already on screen.
    if (const std::optional<QString> sigla = comissao::siglaDaMoeda(d->moeda))
        LBLSIGLA->setText(*sigla);
    TXTNRDOC->setText(d->NR_CONS.value_or(QString()));
    TXTDOCUMENTO->setText(d->documento.value_or(QString()));
    MaskDtDoc->setText(texto::FORMATAR_DATA(d->DT_NFCONS.value_or(QDate())));
    MSKVENCIMENTO->setText(texto::FORMATAR_DATA(d->vencimento));
    CMBTIPOOPERACAOFI->setCurrentText(d->tipoOpfi);
    CMBFORMAOPERACAOFI->setEditText(d->formaOpfi);
    // On the bill road the means list is the cash desk's.
    CMBOPERACAOFI->clear();
    CMBOPERACAOFI->addItems({QStringLiteral("DINHEIRO"), QStringLiteral("CHEQUE"), QStringLiteral("DEBITO AUTOMATICO"),
                             QStringLiteral("CARTAO DEBITO"), QStringLiteral("DH/CH/MOEDA")});
    // The stored means is put in as edit text after the list is rebuilt, since clearing the combo
    // would wipe it. OPERACAO_FI keeps the same word for later use.
    CMBOPERACAOFI->setEditText(d->operacao);
    OPERACAO_FI = d->operacao;
    TXTOBS->setText(d->observacao.value_or(QString()));
    LBLTIPODESPESA->setText(d->TPD ? QString::number(*d->TPD) : QString());
    LBLCODIGOCCUSTO->setText(d->CCC ? QString::number(*d->CCC) : QString());
    LBLCODIGOGASTO->setText(d->CGD ? QString::number(*d->CGD) : QString());

    CMBSEL->setEnabled(false);
    CMBOPCAO->setEnabled(false);
    GridComissao->hide();
    FRAPAGAMENTO->show();
    TXTNR_DESPESA->show();
    LBLMNR_DESPESA->show();
    TXTNR_DESPESA->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(LblNrDoc), static_cast<QWidget *>(TXTNRDOC),
                       static_cast<QWidget *>(LBLDATA), static_cast<QWidget *>(MaskDtDoc)})
        w->show();
    FRAOPCAO->setTitle(excluindo_ ? QStringLiteral("EXCLUINDO DESPESA") : QStringLiteral("ALTERANDO A  DESPESA"));
    // Deleting shows the same form with these frames locked; altering leaves them open.
    for (QWidget *w : {static_cast<QWidget *>(FRAVALORDESPESA), static_cast<QWidget *>(FRADOCUMENTO),
                       static_cast<QWidget *>(FRAESTATISTICA), static_cast<QWidget *>(FRAOPERACAO),
                       static_cast<QWidget *>(FRAOBS)})
        w->setEnabled(!excluindo_);
    FRATELAPAG->setEnabled(false);
    // From the bill list the expense keeps its value, type, form and due date:
    // the alteration classifies it, documents it and may change how it is paid.
    TxtVlDespesa->setReadOnly(false);
    // These four stay locked in both modes. In Qt a widget disabled explicitly stays disabled even
    // when its parent is enabled again, so opening a frame does not release them.
    for (QWidget *w : {static_cast<QWidget *>(TxtVlDespesa), static_cast<QWidget *>(CMBTIPOOPERACAOFI),
                       static_cast<QWidget *>(CMBFORMAOPERACAOFI), static_cast<QWidget *>(MSKVENCIMENTO)})
        w->setEnabled(false);
    MSKVENCIMENTO->show();
    BtSalvar->show();
    BTCancel->show();
    // The type list must be loaded before buscasClassificacao selects the stored type, because
    // loading clears the combo and ends with nothing selected.
    CARREGAR_DESPCOD();
    buscasClassificacao();
}

// Turns the codes in the three classification labels into names. The type goes first because its
// own cost centre and spend class replace the stored ones: with a stored centre of 4 and a type
// that names 7, the label becomes 7 and the name looked up is that of 7. A type that names none
// leaves the stored code.
void FINANCEIRO_FRMCOMISSAOVDASERV::buscasClassificacao()
{
    // Opens the classification for input, used when a code no longer resolves so that the user can
    // choose again.
    const auto liberar = [this] {
        CmbTpDespesa->setEnabled(true);
        FRAESTATISTICA->setEnabled(true);
    };
    if (!LBLTIPODESPESA->text().isEmpty()) {
        if (const std::optional<comissao::TipoDespesa> t = comissao::tipoDespesa(LBLTIPODESPESA->text().toInt())) {
            CmbTpDespesa->setCurrentText(t->nome);
            if (t->CCC)
                LBLCODIGOCCUSTO->setText(QString::number(*t->CCC));
            if (t->CGD)
                LBLCODIGOGASTO->setText(QString::number(*t->CGD));
        } else {
            ok(this, QStringLiteral("NÃO FOI INFORMADO A DESPESA,FAVOR INFORMAR"));
            liberar();
        }
    } else {
        CmbTpDespesa->setEnabled(true);
    }
    if (!LBLCODIGOCCUSTO->text().isEmpty()) {
        if (const std::optional<QString> c = comissao::centroCusto(LBLCODIGOCCUSTO->text().toInt())) {
            LBLCCUSTO->setText(*c);
        } else {
            ok(this, QStringLiteral("NÃO FOI INFORMADO O CENTRO DE CUSTO,FAVOR INFORMAR"));
            liberar();
        }
    }
    if (!LBLCODIGOGASTO->text().isEmpty()) {
        if (const std::optional<QString> g = comissao::gasto(LBLCODIGOGASTO->text().toInt())) {
            LBLGASTO->setText(*g);
        } else {
            ok(this, QStringLiteral("NÃO FOI INFORMADO O GASTO,FAVOR INFORMAR"));
            liberar();
        }
    }
    // Applies to alterations only. A deletion keeps the classification as mostrarDespesa locked
    // it, unless a lookup above failed.
    if (alterando_) {
        // A change reclassifies the expense: how it is paid stays as stored.
        liberar();
        CMBFORMAOPERACAOFI->setEnabled(false);
        CMBOPERACAOFI->setEnabled(false);
    }
}

// Reloads the expense types into the combo. With no types registered it warns and leaves the combo
// empty.
void FINANCEIRO_FRMCOMISSAOVDASERV::CARREGAR_DESPCOD()
{
    guardar(comissao::proc::CARREGAR_DESPCOD, QStringLiteral("CARREGAR_DESPCOD"), [this] {
        CmbTpDespesa->clear();
        const std::vector<comissao::TipoDespesa> tipos = comissao::tiposDespesa();
        if (tipos.empty()) {
            ok(this,
               QStringLiteral("FAVOR CADASTRAR NO MODULO ESTATISTICA ,TIPOS DE DESPESA REFERENTE AO CONSUMO,PARA "
                              "PROSSEGUIR O LANÇAMENTO DA DESPESA!"),
               ui::Mensagens::Icone::Critico);
            return;
        }
        // Each entry carries its type code as item data beside the name.
        for (const comissao::TipoDespesa &t : tipos)
            CmbTpDespesa->addItem(t.nome, t.TPD);
        // Qt selects the first item added to an empty combo, so the selection is removed;
        // otherwise the first type would look chosen.
        CmbTpDespesa->setCurrentIndex(-1);
    });
}

// Applies the type picked by name: its codes go into the labels, and the centre and class names
// are then read from those labels. An empty choice changes nothing, which also covers the state
// after a reload.
void FINANCEIRO_FRMCOMISSAOVDASERV::CmbTpDespesa_Click()
{
    const QString nome = CmbTpDespesa->currentText();
    if (nome.isEmpty())
        return;
    // Under "CONSUMO" the due date is the next field to fill, so the focus moves there before the
    // lookups.
    if (CMBSEL->currentText() == u"CONSUMO")
        MSKVENCIMENTO->setFocus();
    if (const std::optional<comissao::TipoDespesa> t = comissao::tipoDespesaDoNome(nome)) {
        LBLTIPODESPESA->setText(QString::number(t->TPD));
        if (t->CCC)
            LBLCODIGOCCUSTO->setText(QString::number(*t->CCC));
        if (t->CGD)
            LBLCODIGOGASTO->setText(QString::number(*t->CGD));
    } else {
        ok(this, QStringLiteral("NÃO HA DADOS NA TABELA DESPCOD,FAVOR CADASTRAR"));
    }
    if (!LBLCODIGOCCUSTO->text().isEmpty()) {
        if (const std::optional<QString> c = comissao::centroCusto(LBLCODIGOCCUSTO->text().toInt()))
            LBLCCUSTO->setText(*c);
        else
            ok(this, QStringLiteral("NÃO HA DADOS NA TABELA CENTRO DE CUSTO,FAVOR CADASTRAR"));
    }
    if (!LBLCODIGOGASTO->text().isEmpty()) {
        if (const std::optional<QString> g = comissao::gasto(LBLCODIGOGASTO->text().toInt()))
            LBLGASTO->setText(*g);
        else
            ok(this, QStringLiteral("NÃO HA DADOS NA TABELA GASTO,FAVOR CADASTRAR"));
    }
}

void FINANCEIRO_FRMCOMISSAOVDASERV::BTDESPCOD_Click()
{
    // The statistics module's registration; the list is read again when it closes.
    auto *tela = new FINANCEIRO_FRMTIPO_DESPESA(this);
    // The screen deletes itself on closing, so tela must not be used after the modal call.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
    // The chosen name is taken before the reload, which clears the combo, and is put back
    // afterwards.
    const QString escolhido = CmbTpDespesa->currentText();
    CARREGAR_DESPCOD();
    CmbTpDespesa->setCurrentText(escolhido);
}

} // namespace arv::tesouraria
