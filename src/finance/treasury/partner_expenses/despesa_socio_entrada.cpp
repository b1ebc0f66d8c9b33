// The partners' expense screen: its pickers, the partner finder and the payment chain.
#include "finance/treasury/partner_expenses/financeiro_frmsocio_despesas.h"

#include "checks/cadastro.h"
#include "core/db/configuracao.h"
#include "core/db/leitura.h"
#include "core/records/tipos_parte.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/validacao.h"
#include "finance/ledger/cartoes_dados.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "finance/treasury/cheques/financeiro_subfrmcheque.h"
#include "parties/pesquisa_partes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <tuple>

namespace arv::tesouraria {

namespace modo = despesa_socio::modo;

namespace {

// Only the digits of a typed phone or document: the stored ones are compared the same way.
QString digitos(const QString &texto)
{
    QString r;
    for (const QChar ch : texto)
        if (ch.isDigit())
            r += ch;
    return r;
}

// The %1 takes a column name, never a typed value; the value is bound to a placeholder after it
// has gone through digitos. Both sides must drop punctuation, or "3456-7890" would not match a
// stored "34567890".
const QString kSoDigitos = QStringLiteral("REGEXP_REPLACE(%1, '[^0-9]', '')");

// Paints a status light green or red. The "verde" property keeps the same state in readable form,
// so it can be queried without comparing colours.
void pintar(QLabel *luz, bool verde)
{
    QPalette p = luz->palette();
    p.setColor(QPalette::Window, verde ? QColor(0, 255, 0) : QColor(255, 0, 0));
    luz->setPalette(p);
    luz->setProperty("verde", verde);
}

} // namespace

// Connects the partner finder: the shared search panel, the three kinds of search, the type lists
// and the typed boxes. Handlers run inside guardar with a number and a name, so each failure is
// tied to its own procedure.
void FINANCEIRO_FRMSOCIO_DESPESAS::ligarPesquisa()
{
    partes::ProcedimentosPesquisa p;
    p.carregar = 46;
    p.ajustar = 45;
    p.escolher = 55;
    p.teclaPesquisa = 43;
    p.mudancaPesquisa = 41;
    p.opcaoFim = 64;
    p.opcaoQualquerParte = 65;
    p.opcaoComeco = 66;
    p.alternar = 62;
    p.nomeAlternar = QStringLiteral("LBLMNOMECLIENTE_Click");
    p.limpar = 44;
    pesquisa->vincular(this, p);
    // The pick is recorded under the list's own name, not the shared search's.
    renomearProcedimento(p.escolher, etiqueta(p.escolher), QStringLiteral("GRIDRAZAO_Click"));
    connect(pesquisa, &partes::PesquisaPartes::parteEscolhida, this,
            [this](const partes::ParteEncontrada &parte) { GRIDRAZAO_Click(parte); });
    // Each kind of search under its own handler's tag (the document's keeps the name one's name).
    const std::tuple<QRadioButton *, int, const char *> opcoes[] = {{OPTPESQ_DOCUMENTO, 48, "OPTPESQ_NOME_Click "},
                                                                    {OPTPESQ_NOME, 49, "OPTPESQ_NOME_Click "},
                                                                    {OPTPESQFONE, 50, "OPTPESQFONE_Click"}};
    // The init captures give the structured bindings new names and copy them, since the loop's
    // variables are gone when a click comes. Copying the char pointer is enough because it points
    // to a string literal. clicked does not fire on setChecked, so code that sets an option must
    // call SELECIONAR_OPCAO_PESQUISA itself.
    for (const auto &[o, numero, nome] : opcoes)
        connect(o, &QRadioButton::clicked, this, [this, etiqueta = numero, rotulo = nome] {
            guardar(etiqueta, QString::fromLatin1(rotulo), [this] { SELECIONAR_OPCAO_PESQUISA(); });
        });
    // activated fires on a choice by the user, not on setCurrentIndex; mostrarOpcaoPesquisa
    // therefore calls CMBDOC_Click and CMBFONE_Click by hand after presetting the lists.
    connect(CMBDOC, &QComboBox::activated, this,
            [this] { guardar(52, QStringLiteral("CMBDOC_Click"), [this] { CMBDOC_Click(); }); });
    connect(CMBFONE, &QComboBox::activated, this,
            [this] { guardar(53, QStringLiteral("CMBFONE_Click"), [this] { CMBFONE_Click(); }); });
    connect(CMBTIPORAZAO, &QComboBox::activated, this,
            [this] { guardar(47, QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPORAZAO_Click(); }); });
    // Phone and documents: digits only; Enter checks the box and searches.
    const std::pair<QWidget *, std::pair<int, const char *>> caixas[] = {
        {MSKTEL, {59, "MSKTEL_KeyPress"}}, {MSKCPF, {60, "MSKCPF_KeyPress"}}, {MSKCNPJ, {61, "MSKCNPJ_KeyPress"}}};
    for (const auto &[caixa, guarda] : caixas)
        ui::eventos::regraTecla(caixa, [this, numero = guarda.first, nome = guarda.second](QKeyEvent *k) {
            const int codigo = ui::eventos::codigoTecla(k);
            // 13 is Enter. It is reported as handled whether or not the search finds anything, so
            // the box does not process it as well.
            if (codigo == 13) {
                guardar(numero, QString::fromLatin1(nome), [this] { pesquisarPorCampo(); });
                return true;
            }
            // True rejects the key. Code 0, backspace (8) and the digits pass; everything else is
            // swallowed.
            return codigo != 0 && codigo != 8 && !(codigo >= u'0' && codigo <= u'9');
        });
    ui::eventos::regraTecla(TXTDOC, [this](QKeyEvent *k) {
        const int codigo = ui::eventos::codigoTecla(k);
        // While the box is empty every key passes, so the first character may be a letter, and
        // Enter on an empty box starts no search.
        if (codigo == 0 || TXTDOC->text().isEmpty())
            return false;
        if (codigo == 13) {
            guardar(57, QStringLiteral("MSKCPF_KeyPress"), [this] { pesquisarPorCampo(); });
            return true;
        }
        // From the second character on, the rule is the same as in the masked boxes: digits and
        // backspace only.
        return codigo != 8 && !(codigo >= u'0' && codigo <= u'9');
    });
    ui::eventos::aoClicar(LBLRAZAOSOCIAL, [this] {
        guardar(42, QStringLiteral("LBLRAZAOSOCIAL_Click "), [this] { LBLRAZAOSOCIAL_Click(); });
    });
}

void FINANCEIRO_FRMSOCIO_DESPESAS::ligarPagamento()
{
    // The selector hands over the body of each stage, and that body runs only through the guardar
    // call of its case. A stage added to Etapa needs a case here, or its body would not run at
    // all.
    seletor->definirGuarda([this](cadastros::SeletorOperacao::Etapa etapa, const std::function<void()> &corpo) {
        using E = cadastros::SeletorOperacao::Etapa;
        switch (etapa) {
        case E::Tipo: guardar(67, QStringLiteral("CMBTIPO_OPFI_Click "), corpo); break;
        case E::Forma: guardar(68, QStringLiteral("CMBFORMA_OPFI_Click "), corpo); break;
        case E::Prazo: guardar(69, QStringLiteral("CMBPRAZO_OPFI_Click "), corpo); break;
        case E::Operacao: guardar(70, QStringLiteral("CMBOPERACAO_FINANCEIRAV_Click "), corpo); break;
        case E::Parcela: guardar(34, QStringLiteral("CMBPRAZO_OPFI_Click"), corpo); break;
        }
    });
    // The type arrives before an operation is necessarily known; tipoEscolhido covers the case
    // where both are settled at once by calling operacaoEscolhida itself.
    connect(seletor, &cadastros::SeletorOperacao::tipoEscolhido, this, [this](qint32 t) { tipoEscolhido(t); });
    connect(seletor, &cadastros::SeletorOperacao::operacaoEscolhida, this,
            [this](qint32 op) { operacaoEscolhida(op); });
    connect(seletor, &cadastros::SeletorOperacao::escolhaMudou, this, [this] { parcelasEscolhidas(); });
    // After the chain has taken the form (its own handler runs first): the due date.
    connect(CMBFORMA_OPFI, &QComboBox::activated, this,
            [this] { guardar(68, QStringLiteral("CMBFORMA_OPFI_Click "), [this] { formaEscolhida(); }); });
    connect(CMBCONTA_CORRENTE, &QComboBox::activated, this, [this] {
        guardar(81, QStringLiteral("CMBCONTA_CORRENTE_Click"), [this] { CMBCONTA_CORRENTE_Click(); });
    });
}

// ---- pickers ----

void FINANCEIRO_FRMSOCIO_DESPESAS::CMBOPCAO_Click()
{
    // An empty text means that nothing is chosen; the code already held and the mode of the screen
    // then stay as they are.
    const QString nome = CMBOPCAO->currentText();
    if (nome.isEmpty())
        return;
    // A name without a live type gives "0", so the code of the type picked before does not
    // survive. The code is set before the restart.
    LBLIDtDespesa = QString::number(despesa_socio::tipoDespesaDoNome(nome).value_or(0));
    reiniciarEm(modo::SELECIONAR);
}

void FINANCEIRO_FRMSOCIO_DESPESAS::CMBMOEDA_ORIGINAL_Click()
{
    const QString nome = CMBMOEDA_ORIGINAL->currentText();
    if (nome.isEmpty())
        return;
    // A currency deleted since the list was filled has no code or rate: the ones of
    // the currency picked before must not be saved under its name.
    const std::optional<despesa_socio::Moeda> m = despesa_socio::lerMoeda(nome);
    // The three fields are filled apart: a currency found without a rate still gives its symbol
    // and code, with the rate box left empty.
    LBLCFMO->setText(m && m->indice ? despesa_socio::textoTaxa(*m->indice) : QString());
    LBLSIGLA->setText(m ? m->sigla : QString());
    LBLcMO = m ? QString::number(m->cMO) : QString();
}

void FINANCEIRO_FRMSOCIO_DESPESAS::CMBMODELOFISCAL_Click()
{
    const QString nome = CMBMODELOFISCAL->currentText();
    if (nome.isEmpty())
        return;
    // Reads the code of the fiscal model by its name.
    const db::Resultado r = db::lerEm(
        QStringLiteral("ARVENTIS"),
        QStringLiteral("SELECT mDF FROM FISCALZTR_MODELODOCFISCAL WHERE MODELO_FISCAL = ? AND SIT_REG = 'E' LIMIT 1"), {nome});
    // A model that is no longer live empties the label, so the code of the one picked before is
    // not kept beside the new name.
    LBLmDF->setText(r.vazio() ? QString() : r.primeira().texto(u"mDF"));
}

// ---- the partner finder ----

void FINANCEIRO_FRMSOCIO_DESPESAS::CMBTIPORAZAO_Click()
{
    // Without a type chosen, LBLIDtRS keeps its value.
    if (CMBTIPORAZAO->currentText().isEmpty())
        return;
    // By its name whatever its row state, as the other code lookups.
    LBLIDtRS = QString::number(db::OBTER_CODIGO(CMBTIPORAZAO->currentText(), QStringLiteral("SIS_RS_IDTIPO"),
                                                QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS")));
}

// Guarded entry to the switch of search kind; the work is in mostrarOpcaoPesquisa. When it comes
// from an option's click it runs inside that click's own guard as well.
void FINANCEIRO_FRMSOCIO_DESPESAS::SELECIONAR_OPCAO_PESQUISA()
{
    guardar(51, QStringLiteral("SELECIONAR_OPCAO_PESQUISA"), [this] { mostrarOpcaoPesquisa(); });
}

// Puts the finder back into one neutral state, with all its search boxes hidden, and then opens
// the box of the checked option. Starting from neutral means that no box of the kind used before
// stays on the screen.
void FINANCEIRO_FRMSOCIO_DESPESAS::mostrarOpcaoPesquisa()
{
    FRAOPCSTRAZAO->show();
    FRADOC->hide();
    pesquisa->FRAGRID->hide();
    FRATELEFONE->hide();
    GRIDRAZAO->show();
    BTCARREGARRAZAO->hide();
    pesquisa->AJUSTAR_GRIDSELRAZAO();
    // Drops what pesquisarPorCampo left behind: its condition and the switch away from searching
    // by name. Otherwise a later name search would still be narrowed by an old phone or document.
    pesquisa->definirCondicoes(db::Consulta());
    pesquisa->definirPorNome(true);
    if (OPTPESQ_NOME->isChecked()) {
        pesquisa->FRAGRID->show();
    } else if (OPTPESQFONE->isChecked()) {
        FRATELEFONE->show();
        // The kind is preset to "COMERCIAL" and then locked. The search itself does not depend on
        // it, since pesquisarPorCampo compares the number with both the phone and the mobile.
        CMBFONE->setCurrentIndex(CMBFONE->findText(QStringLiteral("COMERCIAL")));
        CMBFONE_Click();
        CMBFONE->setEnabled(false);
    } else if (OPTPESQ_DOCUMENTO->isChecked()) {
        // The list is rebuilt on each switch, so that index 1 is "CPF" whatever was chosen before.
        CMBDOC->clear();
        CMBDOC->addItems({QStringLiteral("CNPJ"), QStringLiteral("CPF"), QStringLiteral("RG"), QStringLiteral("IE")});
        CMBDOC->setCurrentIndex(1);
        // Called while FRADOC is still hidden; this sets up the CPF box before the frame appears.
        CMBDOC_Click();
        FRADOC->show();
    }
}

// Shows the one box that fits the document kind and hides the other two. CNPJ and CPF have masked
// boxes of their own, while RG and IE share TXTDOC and differ only in the prompt.
void FINANCEIRO_FRMSOCIO_DESPESAS::CMBDOC_Click()
{
    const QString tipo = CMBDOC->currentText();
    if (tipo.isEmpty())
        return;
    MSKCNPJ->hide();
    MSKCPF->hide();
    TXTDOC->hide();
    // A change of document kind also drops the partner found by the earlier one, so that its
    // details do not stand beside an empty box.
    LIMPAR_CLIENTE();
    if (tipo == u"CNPJ") {
        LBLMDOC->setText(QStringLiteral("INFORME O CNPJ E TECLE ENTER"));
        MSKCNPJ->clear();
        MSKCNPJ->show();
        MSKCNPJ->setFocus(Qt::OtherFocusReason);
    } else if (tipo == u"CPF") {
        LBLMDOC->setText(QStringLiteral("INFORME O CPF E TECLE ENTER"));
        MSKCPF->setEnabled(true);
        MSKCPF->clear();
        MSKCPF->show();
        // Its frame may still be hidden: the box heads the tab order, unfocused.
        ui::primeiroNaTabulacao(MSKCPF);
    } else {
        LBLMDOC->setText(tipo == u"RG" ? QStringLiteral("INFORME O RG E TECLE ENTER")
                                       : QStringLiteral("INFORME O IE E TECLE ENTER"));
        // The box is shared, so an RG typed before must not remain as an IE, nor the reverse.
        TXTDOC->clear();
        TXTDOC->show();
        TXTDOC->setFocus(Qt::OtherFocusReason);
    }
}

// Empties the phone box, resets the result grid and sets the prompt for the phone kind. Any kind
// other than "CELULAR" and "RESIDENCIAL" gets the commercial prompt.
void FINANCEIRO_FRMSOCIO_DESPESAS::CMBFONE_Click()
{
    const QString tipo = CMBFONE->currentText();
    if (tipo.isEmpty())
        return;
    MSKTEL->clear();
    pesquisa->AJUSTAR_GRIDSELRAZAO();
    if (tipo == u"CELULAR")
        LBLMTEL->setText(QStringLiteral("INFORME O CELULAR E TECLE ENTER"));
    else if (tipo == u"RESIDENCIAL")
        LBLMTEL->setText(QStringLiteral("INFORME O FONE RESIDENCIAL E TECLE ENTER"));
    else
        LBLMTEL->setText(QStringLiteral("INFORME O FONE COMERCIAL E TECLE ENTER"));
    MSKTEL->setFocus(Qt::OtherFocusReason);
}

bool FINANCEIRO_FRMSOCIO_DESPESAS::CONSISTE_CADASTRO()
{
    // Starts as false so that a check that breaks off before its assignment counts as refused. The
    // lambda writes to this local by reference, so it must run before guardar returns.
    bool valida = false;
    guardar(58, QStringLiteral("CONSISTE_CADASTRO"), [this, &valida] { valida = consistirCadastro(); });
    return valida;
}

// Checks that the chosen kind of search has something to look for. The first failure shows its
// message, puts the focus in the box concerned and ends the check.
bool FINANCEIRO_FRMSOCIO_DESPESAS::consistirCadastro()
{
    // Always answers false, so each check can tell the user and leave in one statement. The texts
    // go through fromUtf8 because some of them carry accents.
    const auto falha = [this](const char *texto, QWidget *foco) {
        ui::MSG(QString::fromUtf8(texto), QString(), this);
        if (foco)
            foco->setFocus(Qt::OtherFocusReason);
        return false;
    };
    // The name search takes its text from the search panel, not from the boxes checked here.
    if (OPTPESQ_NOME->isChecked())
        return true;
    if (OPTPESQFONE->isChecked()) {
        // Counts digits rather than characters: a mask may leave its brackets and dashes in the
        // text of an empty box.
        if (digitos(MSKTEL->text()).isEmpty())
            return falha("FAVOR INFORMAR O NUMERO DO TELEFONE OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO AO "
                         "CADASTRO",
                         MSKTEL);
        return true;
    }
    if (!OPTPESQ_DOCUMENTO->isChecked())
        return falha("NÃO FOI SELECIONADO O TIPO DE CONSULTA", nullptr);
    const QString tipo = CMBDOC->currentText();
    if (tipo == u"CPF" && digitos(MSKCPF->text()).isEmpty())
        return falha("FAVOR INFORMAR O NUMERO DO CPF OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO AO CADASTRO",
                     MSKCPF);
    if (tipo == u"CNPJ" && digitos(MSKCNPJ->text()).isEmpty())
        return falha("FAVOR INFORMAR O NUMERO DO CNPJ OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO AO CADASTRO",
                     MSKCNPJ);
    // RG and IE are tested as typed, not by their digits, to match how pesquisarPorCampo compares
    // them.
    if ((tipo == u"RG" || tipo == u"IE") && TXTDOC->text().isEmpty()) {
        TXTDOC->clear();
        return falha(tipo == u"RG" ? "FAVOR INFORMAR O NUMERO DO RG OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO "
                                     "AO CADASTRO"
                                   : "FAVOR INFORMAR O NUMERO DA IE OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO "
                                     "AO CADASTRO",
                     TXTDOC);
    }
    return true;
}

// A phone is compared by its digits with the stored phone and mobile; a CPF or
// CNPJ by its digits; an RG or IE as typed.
void FINANCEIRO_FRMSOCIO_DESPESAS::pesquisarPorCampo()
{
    // Nothing is cleared or searched until the check passes, so a refused search leaves the
    // partner already shown in place.
    if (!CONSISTE_CADASTRO())
        return;
    // The old partner goes before the search, so a search without result does not leave an earlier
    // choice standing.
    LIMPAR_CLIENTE();
    db::Consulta condicao;
    if (OPTPESQFONE->isChecked()) {
        const QString fone = digitos(MSKTEL->text());
        // The brackets keep the OR within this condition; without them it would loosen the
        // conditions joined before it. The same digits are bound twice, once for each placeholder:
        // "3456-7890" is sent as "34567890" for both columns.
        condicao.add(QStringLiteral("AND (") + kSoDigitos.arg(QStringLiteral("A.TELEFONE")) + QStringLiteral(" = ? OR ")
                         + kSoDigitos.arg(QStringLiteral("A.CELULAR")) + QStringLiteral(" = ?)"),
                     {fone, fone});
    } else {
        // Only the value of the chosen kind enters the query, as a bound parameter. The A prefix
        // relies on the alias the search panel gives its partner table.
        const QString tipo = CMBDOC->currentText();
        if (tipo == u"CPF")
            condicao.add(QStringLiteral("AND ") + kSoDigitos.arg(QStringLiteral("A.CPF")) + QStringLiteral(" = ?"),
                         {digitos(MSKCPF->text())});
        else if (tipo == u"CNPJ")
            condicao.add(QStringLiteral("AND ") + kSoDigitos.arg(QStringLiteral("A.CNPJ")) + QStringLiteral(" = ?"),
                         {digitos(MSKCNPJ->text())});
        else if (tipo == u"RG")
            condicao.add(QStringLiteral("AND A.RG = ?"), {TXTDOC->text()});
        else if (tipo == u"IE")
            condicao.add(QStringLiteral("AND A.IE = ?"), {TXTDOC->text()});
    }
    // Name matching is switched off and the condition set before the search starts, because the
    // search works from both. mostrarOpcaoPesquisa reverses the two settings.
    pesquisa->definirPorNome(false);
    pesquisa->definirCondicoes(condicao);
    pesquisa->pesquisarPorCondicoes();
}

// Takes the partner picked in the result list: its status is checked first, and only an accepted
// partner has its details loaded and the button to go on offered.
void FINANCEIRO_FRMSOCIO_DESPESAS::GRIDRAZAO_Click(const partes::ParteEncontrada &parte)
{
    // A name search whose box was emptied has nothing chosen to show.
    if (OPTPESQ_NOME->isChecked() && pesquisa->FRAGRID->TXTPESQUISA->text().isEmpty())
        return;
    LBLcRS = QString::number(parte.CRS);
    // Without a PSE the check runs with 0. A refusal shows its notice and ends here, before any
    // detail is read.
    const verificacoes::Veredito v = verificacoes::CONSISTIR_STATUS_FORNECEDOR_CPRA(parte.CRS, PSE.value_or(0));
    if (!v) {
        ui::mostrarAviso(v.aviso, this);
        return;
    }
    MOSTRAR_RAZAO();
    BTCANCELAR->show();
    // Must come after MOSTRAR_RAZAO, which empties LBLcRS when the partner is no longer found; the
    // button is then hidden, and there is nothing to carry into the entry.
    BTCARREGARRAZAO->setVisible(!LBLcRS.isEmpty());
    LBLMSGAJUDA->setText(QStringLiteral(
        "VERIFIQUE SE OS DADOS DO SOCIO ESTAO CORRETOS , EM SEGUIDA TECLE SELECIONAR RAZAO PARA INICIAR O "
        "PROCESSO,SE DESEJAR SELECIONAR OUTRO SOCIO ,TECLE Limpar Seleção OU CANCELAR PARA CANCELAR O PROCESSO OU SAIR "
        "PARA SAIR DO FORMULARIO ATUAL "));
}

// Reads the partner in LBLcRS afresh and fills the detail panel, rather than using what the search
// listed. The outcome is left in LBLcRS, which callers read: still filled when the partner was
// found, empty when not.
void FINANCEIRO_FRMSOCIO_DESPESAS::MOSTRAR_RAZAO()
{
    guardar(56, QStringLiteral("MOSTRAR_RAZAO"), [this] {
        // A text that is no number yields no key, and the empty result built for it takes the same
        // path as a partner that does not exist.
        const std::optional<qint64> crs = db::chaveNumerica(LBLcRS);
        // The left joins keep a partner whose type, postal code or city has no match. LIMIT 1
        // holds the result to one row even if a join, such as the one on the area codes of a city,
        // matches several.
        const db::Resultado r = crs ? db::lerEm(QStringLiteral("ARVENTIS"),
                                                QStringLiteral(
                                                    "SELECT A.CRS, A.IDtRS, A.RAZAO_SOCIAL, A.NUMERO, A.COMPLEMENTO, "
                                                    "A.CLASSE, A.CNPJ, A.CPF, A.RG, A.IE, A.CONTATO_PRINCIPAL, "
                                                    "A.TELEFONE, A.EMAIL, G.TIPO_RS, C.CEP, C.ENDERECO, B.BAIRRO, "
                                                    "S.CIDADE, S1.DDD, F.UF FROM SIS_RS_SOCIO A "
                                                    "LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS "
                                                    "LEFT JOIN ZTR_CEP C ON C.IDcep = A.IDcep "
                                                    "LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO "
                                                    "LEFT JOIN ZTR_CIDADE S ON S.cMun = B.cMun "
                                                    "LEFT JOIN ztr_cidade_ddd S1 ON S1.cMun = S.cMun "
                                                    "LEFT JOIN ZTR_UF F ON F.cUF = S.cUF "
                                                    "WHERE A.SIT_REG = 'E' AND A.CRS = ? LIMIT 1"),
                                                {*crs})
                                    : db::Resultado();
        if (r.vazio()) {
            ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), this);
            // A partner gone since the search listed it: nothing of the partner shown
            // before stays, and no partner is chosen to be taken to the entry.
            LBLcRS.clear();
            tipoPessoa_.clear();
            for (QLabel *l : {LBLRAZAOSOCIAL, LBLTIPORAZAO, LBLENDERECO, LBLNUMERO, LBLCOMPLEMENTO, LBLBAIRRO, LBLCIDADE,
                              LBLTELEFONE, LBLUFDESTINO, LBLemail, LBLddd, LBLCEP, LBLCLASSE, LBLIERG, LBLCNPJCPF,
                              LBLCONTATO_PRINCIPAL})
                l->clear();
        } else {
            const db::Linha &l = r.primeira();
            LBLTIPORAZAO->show();
            // Kept as text and compared as text with 17 and 5 further down.
            LBLIDtRS = l.texto(u"IDtRS");
            // A type the type table lacks names nothing: not the partner shown before.
            LBLTIPORAZAO->setText(l.texto(u"TIPO_RS"));
            // Each label is paired with the column it shows. A label added here needs its column
            // in the SELECT above; the documents and the contact are left out because they depend
            // on the class or type.
            const std::pair<QLabel *, const char16_t *> campos[] = {
                {LBLRAZAOSOCIAL, u"RAZAO_SOCIAL"}, {LBLENDERECO, u"ENDERECO"}, {LBLNUMERO, u"NUMERO"},
                {LBLCOMPLEMENTO, u"COMPLEMENTO"},   {LBLBAIRRO, u"BAIRRO"},     {LBLCIDADE, u"CIDADE"},
                {LBLTELEFONE, u"TELEFONE"},         {LBLUFDESTINO, u"UF"},      {LBLemail, u"EMAIL"},
                {LBLddd, u"DDD"},                   {LBLCEP, u"CEP"},           {LBLCLASSE, u"CLASSE"}};
            for (const auto &[rotulo, coluna] : campos)
                rotulo->setText(l.texto(coluna));
            const QString classe = l.texto(u"CLASSE");
            // Tested for null ahead of the texts: a partner without a class has no known kind of
            // document, so both document labels are hidden and tipoPessoa_ becomes "0".
            if (l.nulo(u"CLASSE")) {
                tipoPessoa_ = QStringLiteral("0");
                LBLIERG->hide();
                LBLCNPJCPF->hide();
            } else if (classe == u"F") {
                // Class F shows RG and CPF, where class J shows IE and CNPJ in the same two
                // labels.
                tipoPessoa_ = classe;
                LBLIERG->setText(l.texto(u"RG"));
                LBLCNPJCPF->setText(l.texto(u"CPF"));
                LBLIERG->show();
                LBLCNPJCPF->show();
                // The document box holds the partner's own, ready for the next search by it.
                if (l.nulo(u"CPF"))
                    MSKCPF->esvaziar();
                else
                    MSKCPF->setText(l.texto(u"CPF"));
            } else if (classe == u"J") {
                tipoPessoa_ = classe;
                // For type 17 the label shows the bare word "IE" in place of the stored number.
                LBLIERG->setText(LBLIDtRS == u"17" ? QStringLiteral("IE") : l.texto(u"IE"));
                LBLCNPJCPF->setText(l.texto(u"CNPJ"));
                LBLIERG->show();
                LBLCNPJCPF->show();
                // The box is emptied when the partner has no CNPJ, so that the number of an
                // earlier partner does not wait there for the next search.
                if (l.nulo(u"CNPJ"))
                    MSKCNPJ->esvaziar();
                else
                    MSKCNPJ->setText(l.texto(u"CNPJ"));
            } else {
                tipoPessoa_ = classe;
            }
            if (LBLIDtRS != u"17" && LBLIDtRS != u"5")
                LBLCONTATO_PRINCIPAL->setText(l.texto(u"CONTATO_PRINCIPAL"));
        }
        // Runs for a missing partner too: the detail panel, then blank, takes the place of the
        // search and its boxes.
        FRADETALHE->show();
        pesquisa->hide();
        for (QWidget *w : std::initializer_list<QWidget *>{pesquisa->FRAGRID, FRADOC, FRATELEFONE, FRAOPCSTRAZAO})
            w->hide();
        // Comes last because the partner light is drawn from LBLcRS, which the branch for a
        // missing partner has just emptied.
        VALIDAR_STATUS();
    });
}

// Forgets the chosen partner. LBLcRS is what stands for the choice in the button and the status
// light, so emptying it matters as much as clearing the labels. The lights are not redrawn here;
// VALIDAR_STATUS does that.
void FINANCEIRO_FRMSOCIO_DESPESAS::LIMPAR_CLIENTE()
{
    guardar(54, QStringLiteral("LIMPAR_CLIENTE"), [this] {
        LBLcRS.clear();
        for (QLabel *l : {LBLCNPJCPF, LBLENDERECO, LBLBAIRRO, LBLCONTATO_PRINCIPAL, LBLTELEFONE, LBLemail, LBLNUMERO,
                          LBLCOMPLEMENTO, LBLCIDADE, LBLCEP, LBLIERG, LBLddd})
            l->clear();
    });
}

// A click on the partner's name drops the partner chosen: the name option is
// set again, the detail and the name text emptied, and the screen goes to
// "SELECIONANDO RAZAO", where only the buttons stay ("Cancelar" starts over).
void FINANCEIRO_FRMSOCIO_DESPESAS::LBLRAZAOSOCIAL_Click()
{
    // Setting the option from code does not emit clicked, so the switch of search kind is called
    // on the next line.
    OPTPESQ_NOME->setChecked(true);
    SELECIONAR_OPCAO_PESQUISA();
    LIMPAR_CLIENTE();
    pesquisa->limpar();
    // The mode changes last, once the finder has been reset and the partner dropped.
    reiniciarEm(modo::SELECIONANDO_RAZAO);
}

void FINANCEIRO_FRMSOCIO_DESPESAS::BTCARREGARRAZAO_Click()
{
    // A failed check keeps the screen in its present mode; only a partner that passes is taken on
    // to a new entry.
    if (!consistir())
        return;
    reiniciarEm(ui::modo::INCLUIR);
}

// ---- the value box ----

bool FINANCEIRO_FRMSOCIO_DESPESAS::TXTvDESPESA_Tecla(int codigo)
{
    // The value needs its currency first: until one is chosen, every key, Enter included, brings
    // the message and moves the focus to the currency list.
    if (CMBMOEDA_ORIGINAL->currentText().isEmpty()) {
        ui::MSG(QStringLiteral("FAVOR INFORMAR A MOEDA ORIGINAL"), QString(), this);
        CMBMOEDA_ORIGINAL->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Enter closes the value and reveals the payment button.
    if (codigo == 13) {
        BTPAGAR->show();
        return true;
    }
    // True rejects the key. Backspace, the comma and the digits pass; a point does not, since the
    // comma is the decimal sign.
    return !(codigo == 8 || codigo == u',' || (codigo >= u'0' && codigo <= u'9'));
}

// ---- the payment chain ----

void FINANCEIRO_FRMSOCIO_DESPESAS::tipoEscolhido(qint32 tOPFI)
{
    // Panels of an earlier choice are hidden first; the one that fits is shown again by
    // mostrarPainelDaOperacao once an operation is known.
    for (QGroupBox *q : {FRAOPFI_BOLETO, FRAOPFI_CtaCC, FRAOPFI_CtaCartao, FRAOPFI_DOCUMENTOOP})
        q->hide();
    // One payment is the starting point for every type; only type 3 replaces it with the count
    // from the selector.
    LBLTPAR = QStringLiteral("1");
    FRAOPFI_PARCELA->hide();
    FRAOPFI_VENCTO->show();
    // Due dates count from the session's date, not from the clock of the machine.
    const QDate hoje = sessao().data;
    // Writes the due date and at the same time decides whether the user may change it.
    const auto vencer = [this](const QDate &d, bool editavel) {
        MSKDT_VCTO->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
        MSKDT_VCTO->setEnabled(editavel);
    };
    switch (tOPFI) {
    case 1:
        // The form is chosen next; it brings the due date, which stays as open or
        // as locked as the earlier type left it.
        CMBFORMA_OPFI->setFocus(Qt::OtherFocusReason);
        break;
    case 2:
    case 16: vencer(hoje, false); break;
    // Instalments have no single due date, so the instalment panel takes the place of the due date
    // box.
    case 3:
        FRAOPFI_VENCTO->hide();
        FRAOPFI_PARCELA->show();
        LBLTPAR = QString::number(seletor->escolha().parcelas);
        break;
    // Calendar days, not a month: from 10/03 the due date is 09/04. Type 8 below gives 17/03 from
    // the same day. Both dates are locked.
    case 4: vencer(hoje.addDays(30), false); break;
    case 8: vencer(hoje.addDays(7), false); break;
    // Any other type starts from today and leaves the date open to the user.
    default: vencer(hoje, true); break;
    }
    BtSalvar->show();
    // Types named like their operation have chosen it already.
    if (seletor->escolha().OPFI != 0)
        operacaoEscolhida(seletor->escolha().OPFI);
}

// Follows a change of the instalment count after the type was chosen. Counts below 2 are ignored,
// so LBLTPAR keeps its last value until a real split is chosen.
void FINANCEIRO_FRMSOCIO_DESPESAS::parcelasEscolhidas()
{
    const cadastros::EscolhaOperacao &e = seletor->escolha();
    if (e.tOPFI == 3 && e.parcelas >= 2)
        LBLTPAR = QString::number(e.parcelas);
}

void FINANCEIRO_FRMSOCIO_DESPESAS::formaEscolhida()
{
    const cadastros::EscolhaOperacao &e = seletor->escolha();
    // Only type 1 takes its due date from the form; for the others tipoEscolhido has already set
    // it.
    if (CMBFORMA_OPFI->currentText().isEmpty() || e.tOPFI != 1)
        return;
    // The form's days run from the expense date; an expense date that is no valid
    // past date is told, and the days run from the session date.
    // The term list shows the form's name, though no term is chosen with it.
    CMBPRAZO_OPFI->clear();
    // The item carries 0 as its data, which marks it as a display text and not as a term.
    CMBPRAZO_OPFI->addItem(CMBFORMA_OPFI->currentText(), 0);
    CMBPRAZO_OPFI->setCurrentIndex(0);
    // Only the first term counts: days of 30, 60 and 90 use 30. A form without terms gives 0, so
    // the due date falls on the base date.
    const int dias = e.dias.empty() ? 0 : e.dias.front();
    QDate base = sessao().data;
    // Two fallbacks to the session date: the check refuses the expense date, or the date passes
    // but cannot be read. With an accepted 10/03 and 30 days the due date becomes 09/04.
    if (ui::CONSISTIR_DATA_PASSADA(MSKDT_DESPESA->text(), sessao().data))
        base = texto::lerDataBrasil(MSKDT_DESPESA->text()).value_or(base);
    MSKDT_VCTO->setText(base.addDays(dias).toString(QStringLiteral("dd/MM/yyyy")));
}

// Reacts to a chosen operation, whether the user picked it or tipoEscolhido passed on one that
// came with the type. The panel is set first, since both exits below rely on it.
void FINANCEIRO_FRMSOCIO_DESPESAS::operacaoEscolhida(qint32 OPFI)
{
    mostrarPainelDaOperacao(OPFI);
    // With instalments the term list is of use only for operation 3, and the cheque capture below
    // is not reached.
    if (seletor->escolha().tOPFI == 3) {
        CMBPRAZO_OPFI->setVisible(OPFI == 3);
        return;
    }
    if (OPFI == 6) {
        // The capture in its starting mode: nothing handed over, nothing recorded.
        PedidoCheque pedido;
        pedido.modo = ModoCheque::Iniciar;
        capturarCheque(sessao(), pedido, this);
    }
}

// Shows at most one panel of payment details. Operations that are not listed need none, so all
// four stay hidden.
void FINANCEIRO_FRMSOCIO_DESPESAS::mostrarPainelDaOperacao(qint32 OPFI)
{
    for (QGroupBox *q : {FRAOPFI_BOLETO, FRAOPFI_CtaCC, FRAOPFI_CtaCartao, FRAOPFI_DOCUMENTOOP})
        q->hide();
    // Type 3 uses the instalment panel that tipoEscolhido has shown, so none of these panels opens
    // beside it.
    if (seletor->escolha().tOPFI == 3)
        return;
    switch (OPFI) {
    case 10: case 11: case 12: case 15: FRAOPFI_CtaCC->show(); break;
    case 4: case 5: case 19: case 20: case 22: case 23: case 24: case 26: case 27:
        FRAOPFI_CtaCartao->show();
        // The live card administrators, by name, read once.
        if (CMBADMINISTRADORA->count() == 0) {
            QStringList nomes;
            for (const db::Linha &l : cadastros::pesquisarAdministradoras(QString(), texto::Casamento::QualquerParte))
                nomes << l.texto(u"ADMINISTRADORA");
            nomes.sort();
            CMBADMINISTRADORA->addItems(nomes);
            // Filling an empty combo box selects its first item; -1 undoes that, so no
            // administrator counts as chosen until the user picks one.
            CMBADMINISTRADORA->setCurrentIndex(-1);
        }
        break;
    case 21:
        FRAOPFI_DOCUMENTOOP->show();
        LBLMDOCUMENTOOP->setText(QStringLiteral("CARTA DE CREDITO"));
        LBLMSGDOCUMENTOOP->setText(QStringLiteral("INFORME O NR DA CARTA DE CREDITO E TECLE ENTER"));
        break;
    case 25:
        FRAOPFI_DOCUMENTOOP->show();
        LBLMDOCUMENTOOP->setText(QStringLiteral("CUPOM DE DESCONTO"));
        LBLMSGDOCUMENTOOP->setText(QStringLiteral("INFORME O NR DO CUPOM DE DESCONTO E TECLE ENTER"));
        break;
    case 3: FRAOPFI_BOLETO->show(); break;
    default: break;
    }
}

void FINANCEIRO_FRMSOCIO_DESPESAS::CMBCONTA_CORRENTE_Click()
{
    const int i = CMBCONTA_CORRENTE->currentIndex();
    // Without a selected item there is no account code to read, and the one held in LBLIDcTB
    // stays.
    if (i < 0 || CMBCONTA_CORRENTE->currentText().isEmpty())
        return;
    // The code comes from the data stored with the item, not from the name shown, so accounts with
    // equal names stay distinct.
    LBLIDcTB = QString::number(CMBCONTA_CORRENTE->itemData(i).toInt());
}

// Redraws the three status lights from the current state and stores nothing but the lights
// themselves, so it can be called again after any change to what they reflect.
void FINANCEIRO_FRMSOCIO_DESPESAS::VALIDAR_STATUS()
{
    guardar(71, QStringLiteral("VALIDAR_STATUS"), [this] {
        // Green as soon as a statistics code is held, whatever its value, 0 included.
        pintar(LBLSTATUSESTATISTICA, cCCSP_.has_value());
        pintar(LBLSTATUSRS, !LBLcRS.trimmed().isEmpty());
        const QString nr = LBLNR_DESPESA->text();
        // The expense light stays red while the number is empty or still reads "NOVA"; any other
        // text turns it green.
        pintar(LBLSTATUSFIN, !nr.isEmpty() && nr != u"NOVA");
    });
}

} // namespace arv::tesouraria
