#include "finance/registrations/party_registries/sis_frmcadastro_socio.h"

#include "finance/registrations/credit_files/ficha_cadastral_dados.h"

#include "parties/pesquisa_partes.h"
#include "parties/registries/classe_pessoa.h"

#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "core/text/documentos.h"
#include "core/text/taxa.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/validacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::cadastros {

namespace kit = ui::kit;

namespace {

const QString kFisica = QStringLiteral("PESSOA FISICA");
const QString kJuridica = QStringLiteral("PESSOA JURIDICA");

// Procedure numbers of the partner's own handlers in its error tags.
constexpr int kMSKCPF_LostFocus = 33;
constexpr int kMSKCELULAR_KeyPress = 34;
constexpr int kTXTEMAIL_LostFocus = 39;
constexpr int kCmbClasse_Click = 70;
constexpr int kCMBCLASSE_KeyPress = 71;
constexpr int kCMBINDICADORIE_Click = 72;

// A stored share or capital as the box shows it: a decimal comma, no thousands
// separator, which the save reads back unchanged.
QString dinheiroMostrado(const db::Campo &c)
{
    const std::optional<texto::Dinheiro> v = c ? texto::Dinheiro::doBanco(*c) : std::nullopt;
    if (!v)
        return QString();
    QString t = v->formatar();
    t.remove(u'.');
    return t;
}

QString taxaMostrada(const db::Campo &c)
{
    const std::optional<texto::Taxa> v = c ? texto::Taxa::doBanco(*c) : std::nullopt;
    return v ? textoParticipacao(*v) : QString();
}

} // namespace

partes::DescritorCadastro SIS_FRMCADASTRO_SOCIO::descritor()
{
    partes::DescritorCadastro d =
        partes::descritorDoTipo(QStringLiteral("CADASTRO SOCIO"), QStringLiteral("CADASTRO DE SOCIO"), 190, 7, 24, 37, 50);
    d.registro.temSocio = true;
    d.nomeEmail = "TXTEMail";
    d.codigoNoQuadro = true;
    d.registro.temEtiqueta = true;
    d.registro.temClasse = true;
    d.registro.temCpfRg = true;
    d.registro.emissaoNula = true;
    d.registro.soLinhaViva = true;
    d.legendaTipo.clear();
    d.legendaNome = QStringLiteral("RAZAO SOCIAL-NOME DO SOCIO - 60 caracteres");
    d.legendaFantasia = QStringLiteral("NOME FANTASIA - 40 caracteres");
    d.textoAjuda = partes::textoAjudaRegistro(d.legenda, QStringLiteral("DO SOCIO"), true);
    d.textoMsgCad = partes::textoAposCadastro(QStringLiteral("DO SOCIO"));
    d.perguntaExclusao = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE SOCIO DO CADASTRO ?");
    d.criterios = {QStringLiteral("CEP"),          QStringLiteral("CNPJ"),          QStringLiteral("CPF"),
                   QStringLiteral("CODIGO"),       QStringLiteral("ENDEREÇO_RUA"),  QStringLiteral("ENDEREÇO_NR"),
                   QStringLiteral("ENDEREÇO_COMPL"), QStringLiteral("FONE"),        QStringLiteral("INSCR.ESTADUAL"),
                   QStringLiteral("RG")};
    d.curingasNaPesquisa = true;
    d.pesquisaSemLimite = true;
    d.sairNaAlteracao = true;
    // The page a check brought to the front stays while the screen is open.
    d.primeiraPaginaNaInclusao = false;
    d.menu.push_back(partes::entradaMenuCep());
    d.menuSoNoFundo = true;
    // The channel list keeps a fifth column, without heading and never filled.
    d.comunicacaoComColunaVazia = true;
    // The phone and channel lists keep their key column in view.
    d.fonesColunaFixa = true;
    // The action and the search kind are picked, never typed.
    d.listasSemDigitacao = {QStringLiteral("CMBSEL"), QStringLiteral("CMBOPCAO")};
    // The main contact's name takes any character.
    d.caixasComVirgula = {QStringLiteral("TXTCONTATOPRINCIPAL")};
    d.pesquisarPelaOpcao = true;
    // A postal code typed and not looked up is looked up by the search itself:
    // left without a key it would list every party.
    d.cepSoComCodigo = true;
    d.cepVazioNaoLocalizado = true;
    d.cepFaltando = QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO ENDEREÇO DO SOCIO !");
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_RS_SOCIO");
    // The contact button and list and the CNPJ search key are recorded under the
    // names the error registry knows.
    d.nomesRegistrados = {{QStringLiteral("BTCONTATO_Click"), QStringLiteral("BTCONTATO_Click ")},
                          {QStringLiteral("CARREGAR_GRIDCONTATO"), QStringLiteral("CARREGA_GRIDCONTATO")},
                          {QStringLiteral("MSKCNPJ_PESQUISA_KeyPress"), QStringLiteral("MSKCNPJ_PESQUISA_KeyPress ")}};
    auto &p = d.proc;
    p.Form_Load = 0;
    p.IDENTIFICAR_FORMULARIO = 1;
    p.MOSTRAR_OBJETOS = 2;
    p.INICIAR_TELA = 4;
    p.CARREGAR_COMBO = 5;
    p.LIMPAR_CAMPOS = 6;
    p.BTAJUDA_Click = 7;
    p.BTCancel_Click = 8;
    p.BTCEP_Click = 9;
    p.BtAlterar_Click = 10;
    p.BTCONTATO_Click = 12;
    p.BtExcluir_Click = 14;
    p.BTSAIR_Click = 16;
    p.CONSISTE = 17;
    p.BtSalvar_Click = 18;
    p.CMBCOMPLEMENTO_Click = 19;
    p.CMBOPCAO_Click = 20;
    p.CMBSEL_Click = 21;
    p.MOSTRAR_DADOS = 23;
    p.GRIDDADOS_Click = 27;
    p.MNU_FRMCACCLI_CEP_Click = 28;
    p.MSKCEP_KeyPress = 30;
    p.MOSTRAR_CEP = 31;
    p.OPTFIM_Click = 35;
    p.OPTQQPARTE_Click = 36;
    p.OPTCOMECA_Click = 37;
    // The partner's caption only names the box: no click of its own.
    p.LBLLIMPARPESQUISA_Click = 38;
    p.CARREGAR_GRIDCONTATO = 45;
    p.MOSTRAR_BOTOES = 46;
    p.TXTPESQUISA_Change = 49;
    p.TXTPESQUISA_KeyPress = 50;
    p.AJUSTAR_GRIDDADOS = 51;
    p.CARREGAR_GRIDDADOS = 52;
    p.BTPESQUISAR_Click = 69;
    p.CARREGAR_GRIDFONE = 56;
    p.CARREGAR_GRIDCOM = 58;
    p.AJUSTAR_GRIDFONE = 55;
    p.AJUSTAR_GRIDCOM = 57;
    p.BTCOMUNICACAO_Click = 59;
    p.BTTELEFONE_Click = 60;
    p.CMBSELPESQUISA_Click = 62;
    p.GRAVAR = 63;
    p.MSKCEP_PESQUISA_KeyPress = 68;
    p.TXTOPCAO_KeyPress = 67;
    p.MSKFONE_PESQUISA_KeyPress = 64;
    p.MSKCNPJ_PESQUISA_KeyPress = 65;
    p.MSKCPF_PESQUISA_KeyPress = 66;
    p.TXTEMAIL_LostFocus = kTXTEMAIL_LostFocus;
    p.AJUSTAR_GRIDCONTATO = 44;
    d.teclasComEtiqueta = {{QStringLiteral("CMBSEL"), {25, QStringLiteral("CMBSEL_KeyPress")}},
                           {QStringLiteral("CMBOPCAO"), {24, QStringLiteral("CMBOPCAO_KeyPress")}},
                           {QStringLiteral("TXTOPCAO"), {67, QStringLiteral("TXTOPCAO_KeyPress")}},
                           {QStringLiteral("MSKCNPJ_PESQUISA"), {65, QStringLiteral("MSKCNPJ_PESQUISA_KeyPress ")}},
                           {QStringLiteral("MSKCPF_PESQUISA"), {66, QStringLiteral("MSKCPF_PESQUISA_KeyPress")}},
                           {QStringLiteral("MSKFONE_PESQUISA"), {64, QStringLiteral("MSKFONE_PESQUISA_KeyPress")}}};
    using P = partes::DescritorCadastro::Procedimentos;
    p.semNumero({&P::DEFINIR_FORMULARIO, &P::TXTIE_LostFocus, &P::OPTIE_Click, &P::OPTISENTO_Click,
                 &P::CMBTIPO_RS_Click, &P::CMBESPECIE_RS_Click, &P::CMBBANCO_Click, &P::MSKFAX_LostFocus,
                 &P::MSKTELEFONE_LostFocus, &P::MSKCNPJ_LostFocus});
    return d;
}

SIS_FRMCADASTRO_SOCIO::SIS_FRMCADASTRO_SOCIO(const db::Sessao &sessao, QWidget *pai)
    : partes::CadastroRazao(descritor(), sessao, pai)
{
    montarSocio();

    // The partner's address: a missing code is only reported, a city-wide code
    // shown like any other.
    ENDERECO->definirImportacao(false);
    ENDERECO->definirSeletorRuas(false);
    // Picking a complement kind starts its text afresh.
    partes::BlocoEndereco::Regras regras;
    regras.escolhaEsvaziaComplemento = true;
    ENDERECO->definirRegras(regras);

    // The options are shown for a company and read by nothing.
    OPTIE->disconnect(this);
    OPTISENTO->disconnect(this);

    // The caption beside the name box only names it: the partner's search runs on Enter.
    if (ui::RotuloLink *r = FRAGRID->LBLMNOME) {
        r->disconnect(FRAGRID);
        r->setObjectName(QStringLiteral("LBLMNOMECLIENTE"));
        r->setStyleSheet(QString());
        r->setToolTip(QString());
        r->unsetCursor();
    }

    // A partner line names no type and no main contact.
    PESQUISA->definirCelulas([](const partes::ParteEncontrada &p) {
        const auto t = [](const db::Campo &c) { return c.value_or(QString()); };
        return QStringList{QString::number(p.CRS), t(p.razaoSocial), QString(), t(p.telefone), QString(), t(p.cidade)};
    });

    // Key rules.
    for (QLineEdit *c : {TXTRG, TXTETIQUETA, TXTPERCENTUAL, TXTvCAPSOCIAL})
        ui::filtros::maiusculas(c);
    ui::filtros::enterExecuta(TXTFANTASIA, [this] { (pessoaFisica() ? MSKCPF : MSKCNPJ)->setFocus(); });
    ui::filtros::somenteDigitos(MSKCPF);
    ui::filtros::enterExecuta(MSKCPF, [this] { TXTRG->setFocus(); });
    aoSair(MSKCPF, kMSKCPF_LostFocus, QStringLiteral("MSKCPF_LostFocus"), [this] { MSKCPF_LostFocus(); });
    ui::filtros::somenteDigitos(TXTRG);
    ui::filtros::enterAvanca(TXTRG);
    ui::filtros::semVirgula(TXTETIQUETA);
    ui::filtros::somenteValor(TXTvCAPSOCIAL);
    ui::filtros::somenteDigitos(MSKCELULAR);
    aoEnter(MSKCELULAR, kMSKCELULAR_KeyPress, QStringLiteral("MSKCELULAR_KeyPress"), [this] { MSKCELULAR_Enter(); });
    // The CNPJ, the main contact and the phone have no Enter of their own: it does nothing there.
    for (QWidget *c : std::initializer_list<QWidget *>{MSKCNPJ, TXTCONTATOPRINCIPAL, MSKTELEFONE})
        ui::filtros::enterExecuta(c, [] {});
    // The e-mail goes on to the complement kind, on the address page.
    ui::filtros::enterExecuta(TXTEMAIL, [this] {
        TABGERAL->setCurrentWidget(ENDERECO);
        ENDERECO->CMBCOMPLEMENTO->setFocus();
    });
    // The class is chosen, never typed.
    aoTecla(CMBCLASSE, kCMBCLASSE_KeyPress, QStringLiteral("CmbClasse_KeyPress"),
            [](QKeyEvent *k) { return !k->text().isEmpty(); });
    aoEscolher(CMBCLASSE, kCmbClasse_Click, QStringLiteral("CmbClasse_Click"), [this] { CmbClasse_Click(); });
    aoEscolher(CMBINDICADORIE, kCMBINDICADORIE_Click, QStringLiteral("CMBINDICADORIE_Click"),
               [this] { CMBINDICADORIE_Click(); });
    setTabOrder(TXTFANTASIA, MSKCPF);
    setTabOrder(MSKCPF, TXTRG);
    setTabOrder(TXTRG, MSKCNPJ);
    setTabOrder(MSKCNPJ, TXTIE);
    setTabOrder(TXTIE, TXTETIQUETA);
    setTabOrder(TXTETIQUETA, TXTPERCENTUAL);
    setTabOrder(TXTPERCENTUAL, TXTvCAPSOCIAL);
    setTabOrder(TXTvCAPSOCIAL, CHKSOCIO);
    setTabOrder(CHKSOCIO, MSKNIVER);
    setTabOrder(MSKTELEFONE, MSKCELULAR);
    setTabOrder(MSKCELULAR, TXTEMAIL);
}

void SIS_FRMCADASTRO_SOCIO::montarSocio()
{
    // Page "DADOS": the class and indicator on the first row (the template's
    // type row, unused here), the label name beside the trade name, the CPF and
    // RG in the places of the CNPJ and state registration, then share, capital,
    // office and birthday.
    auto *g = qobject_cast<QGridLayout *>(FRACLIENTE->layout());
    CMBCLASSE = kit::lista(FRACLIENTE, "CMBCLASSE");
    CMBCLASSE->addItems({kFisica, kJuridica});
    CMBINDICADORIE = kit::lista(FRACLIENTE, "CMBINDICADORIE", {.largura = 36});
    CMBINDICADORIE->addItems(partes::indicadoresIe());
    g->addWidget(CMBCLASSE, 0, 0, 1, 2);
    {
        auto *h = new QHBoxLayout;
        h->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("INDICADOR IE .:")));
        h->addWidget(CMBINDICADORIE);
        h->addStretch(1);
        g->addLayout(h, 0, 2, 1, 2);
    }
    // The document row: the caption before the first box names the class's document.
    const int linhaDocumento = 5;
    LBLMCPFCNPJ = qobject_cast<QLabel *>(g->itemAtPosition(linhaDocumento, 0)->widget());
    LBLMCPFCNPJ->setObjectName(QStringLiteral("LBLMCPFCNPJ"));
    MSKCPF = kit::caixaMascara(FRACLIENTE, "MSKCPF", ui::mascara::CPF);
    g->addWidget(MSKCPF, linhaDocumento, 1);
    TXTRG = kit::caixa(FRACLIENTE, "TXTRG", {.maximo = 20});
    for (int i = 0; i < g->count(); ++i) {
        QLayout *h = g->itemAt(i)->layout();
        const int onde = h ? h->indexOf(TXTIE) : -1;
        if (onde < 0)
            continue;
        LBLMRGIE = qobject_cast<QLabel *>(h->itemAt(onde - 1)->widget());
        qobject_cast<QHBoxLayout *>(h)->insertWidget(onde + 1, TXTRG);
        break;
    }
    LBLMRGIE->setObjectName(QStringLiteral("LBLMRGIE"));

    TXTPERCENTUAL = kit::caixa(FRACLIENTE, "TXTPERCENTUAL", {.maximo = 20});
    TXTvCAPSOCIAL = kit::caixa(FRACLIENTE, "TXTvCAPSOCIAL", {.maximo = 20});
    CHKSOCIO = kit::marca(FRACLIENTE, "CHKSOCIO", QStringLiteral("OCUPA CARGO NA EMPRESA"));
    MSKNIVER = kit::caixaMascara(FRACLIENTE, "MSKNIVER", ui::mascara::DATA);
    int linha = g->rowCount();
    g->setRowStretch(linha - 1, 0);
    g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("PERCENTUAL DE PARTICIPAÇÃO NA SOCIEDADE")), linha, 0, 1, 2);
    g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("VALOR DO CAPITAL SOCIAL")), linha++, 2, 1, 2);
    g->addWidget(TXTPERCENTUAL, linha, 0, 1, 2);
    g->addWidget(TXTvCAPSOCIAL, linha++, 2);
    {
        auto *h = new QHBoxLayout;
        h->addWidget(CHKSOCIO);
        h->addSpacing(24);
        h->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("ANIVERSARIO .:")));
        h->addWidget(MSKNIVER);
        h->addStretch(1);
        g->addLayout(h, linha++, 0, 1, 4);
    }
    g->setRowStretch(linha, 1);

    // The date of the last contact beside the registration dates.
    LBLDTULTIMOCONTATO = kit::rotulo(FRACLIENTE, "LBLDTULTIMOCONTATO");
    for (int i = 0; i < g->count(); ++i)
        if (QLayout *h = g->itemAt(i)->layout(); h && h->indexOf(LblDtAtualizacao) >= 0) {
            auto *hb = qobject_cast<QHBoxLayout *>(h);
            const int depois = hb->indexOf(LblDtAtualizacao) + 1;
            hb->insertWidget(depois, kit::legenda(FRACLIENTE, QStringLiteral("ULTIMO CONTATO")));
            hb->insertWidget(depois + 1, LBLDTULTIMOCONTATO);
            break;
        }

    // Page "INFORMAÇOES": the mobile in the fax's place; a partner has no site.
    auto *c = qobject_cast<QGridLayout *>(FRACONTATOS_PRINCIPAL->layout());
    MSKCELULAR = kit::caixaMascara(FRACONTATOS_PRINCIPAL, "MSKCELULAR", ui::mascara::FONE);
    qobject_cast<QLabel *>(c->itemAtPosition(1, 2)->widget())->setText(QStringLiteral("CELULAR:"));
    delete c->replaceWidget(MSKFAX, MSKCELULAR);
    MSKFAX->hide();
    c->itemAtPosition(3, 0)->widget()->hide();
    TXTSITE->hide();

    // Page "ENDEREÇO": no place description.
    auto *e = qobject_cast<QGridLayout *>(ENDERECO->FRAENDERECO_PRINCIPAL_CAD->layout());
    if (QLayoutItem *legenda = e->itemAtPosition(6, 0))
        legenda->widget()->hide();
    ENDERECO->TXTREFERENCIALOCALEND->hide();

    MSKCPF->setText(ui::mascara::CPF.toString());
    MSKCELULAR->setText(ui::mascara::FONE.toString());
}

bool SIS_FRMCADASTRO_SOCIO::pessoaFisica() const
{
    return CMBCLASSE->currentText() == kFisica;
}

void SIS_FRMCADASTRO_SOCIO::CmbClasse_Click()
{
    const QString classe = CMBCLASSE->currentText();
    if (classe.isEmpty())
        return;
    partes::mostrarDocumentosDaClasse({LBLMCPFCNPJ, LBLMRGIE, MSKCPF, TXTRG, MSKCNPJ, TXTIE, OPTIE, OPTISENTO}, classe);
    CMBINDICADORIE->setEnabled(true);
    if (classe == kFisica) {
        // The exempt indicator that follows puts the CPF first in the tab order.
        TXTCONTATOPRINCIPAL->setText(TXTNOMECLIENTE->text());
        CMBINDICADORIE->setCurrentIndex(CMBINDICADORIE->findText(partes::indicadorIsento()));
        CMBINDICADORIE_Click();
        // A person is always exempt.
        CMBINDICADORIE->setEnabled(false);
    } else if (classe == kJuridica) {
        CMBINDICADORIE->clear();
        CMBINDICADORIE->addItems(partes::indicadoresIe());
        CMBINDICADORIE->setCurrentIndex(0);
        CMBINDICADORIE_Click();
    }
}

void SIS_FRMCADASTRO_SOCIO::CMBINDICADORIE_Click()
{
    const QString texto = CMBINDICADORIE->currentText();
    if (texto.isEmpty())
        return;
    if (const QString codigo = partes::codigoIndicadorIe(texto); !codigo.isEmpty())
        LBLCODIDIE = codigo;
    // A person's CPF heads the tab order; a company's CNPJ takes the cursor.
    if (pessoaFisica())
        ui::primeiroNaTabulacao(MSKCPF);
    else
        MSKCNPJ->setFocus();
}

void SIS_FRMCADASTRO_SOCIO::MSKCPF_LostFocus()
{
    conferirCpf(MSKCPF);
}

void SIS_FRMCADASTRO_SOCIO::TXTEMail_LostFocus()
{
    // An empty box is refused like any other text: leaving it says so each time.
    if (texto::CONSISTIR_EMAIL(TXTEMAIL->text()))
        return;
    TXTEMAIL->clear();
    avisar(QStringLiteral("O EMAIL INFORMADO NÃO É VÁLIDO!!!!!!"));
}

void SIS_FRMCADASTRO_SOCIO::MSKCELULAR_Enter()
{
    // An untouched box is no number to compare.
    if (MSKCELULAR->text() != ui::mascara::FONE) {
        std::optional<qint64> exceto;
        bool ok = false;
        const qint64 crs = LBLCRS->text().toLongLong(&ok);
        if (LBLPROCESSO == ui::modo::ALTERAR && ok)
            exceto = crs;
        if (partes::numeroJaCadastrado(D.registro, QStringLiteral("CELULAR"), MSKCELULAR->text(), exceto))
            avisar(QStringLiteral("O NUMERO DO CELULAR INFORMADO JA EXISTE NO CADASTRO PARA OUTRO SOCIO"));
    }
    TXTEMAIL->setFocus();
}

bool SIS_FRMCADASTRO_SOCIO::eventFilter(QObject *objeto, QEvent *evento)
{
    // The partner's e-mail speaks when refused; its phone and CNPJ are not
    // checked on leaving them.
    if (ui::eventos::deixadoPeloUsuario(evento)) {
        if (objeto == TXTEMAIL) {
            guardar(kTXTEMAIL_LostFocus, QStringLiteral("TXTEMAIL_LostFocus"), [this] { TXTEMail_LostFocus(); });
            return ui::Tela::eventFilter(objeto, evento);
        }
        if (objeto == MSKCNPJ || objeto == MSKTELEFONE)
            return ui::Tela::eventFilter(objeto, evento);
    }
    return CadastroRazao::eventFilter(objeto, evento);
}

void SIS_FRMCADASTRO_SOCIO::LIMPAR_CAMPOS()
{
    // The partner's reset. A new partner starts with nothing of the one shown
    // or saved before: a save would otherwise store that partner's documents,
    // phones, capital and office with the new one. The indicator follows the
    // class the new record starts with.
    LBLCRS->clear();
    CMBSEL->setCurrentIndex(-1);
    CMBOPCAO->setCurrentIndex(-1);
    for (QLineEdit *c : {TXTNOMECLIENTE, TXTFANTASIA, TXTETIQUETA, TXTEMAIL, TXTOPCAO, TXTPERCENTUAL, TXTPESQUISA,
                         TXTRG, TXTCONTATOPRINCIPAL, TXTIE, TXTvCAPSOCIAL})
        c->clear();
    ENDERECO->limpar();
    LblDtCadastro->clear();
    LblDtAtualizacao->clear();
    LBLDTULTIMOCONTATO->clear();
    MSKCPF->setText(ui::mascara::CPF.toString());
    MSKCNPJ->setText(ui::mascara::CNPJ.toString());
    MSKTELEFONE->setText(ui::mascara::FONE.toString());
    MSKCELULAR->setText(ui::mascara::FONE.toString());
    MSKNIVER->setText(ui::mascara::DATA.toString());
    CHKSOCIO->setChecked(false);
}

void SIS_FRMCADASTRO_SOCIO::CARREGAR_COMBO()
{
    CadastroRazao::CARREGAR_COMBO();
    if (LBLPROCESSO != ui::modo::INCLUIR && LBLPROCESSO != ui::modo::SEL)
        return;
    CMBCLASSE->clear();
    CMBCLASSE->addItems({kFisica, kJuridica});
    CMBCLASSE->setCurrentIndex(0);
    CMBCLASSE->setEnabled(true);
    guardar(kCmbClasse_Click, QStringLiteral("CmbClasse_Click"), [this] { CmbClasse_Click(); });
}

void SIS_FRMCADASTRO_SOCIO::MOSTRAR_OBJETOS()
{
    CadastroRazao::MOSTRAR_OBJETOS();
    if (LBLPROCESSO == ui::modo::INCLUIR)
        LBLDTULTIMOCONTATO->setText(texto::FORMATAR_DATA(sessao().data));
    // The label name is given once, with the new partner: an alteration keeps it.
    TXTETIQUETA->setEnabled(LBLPROCESSO == ui::modo::INCLUIR);
}

std::optional<ui::Inconsistencia> SIS_FRMCADASTRO_SOCIO::CONSISTE()
{
    if (!inserindo() && !mantendo())
        return std::nullopt;
    if (TXTNOMECLIENTE->text().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o Nome do SOCIO !"), TXTNOMECLIENTE, 0);
    // A missing number, like share and capital below, only becomes the first stop of Tab.
    if (auto f = consistirEndereco(QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO ENDEREÇO DO SOCIO !"),
                                   QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO SOCIO !"), 1, true))
        return f;
    // Share and capital are numbers: a text that is none is refused as a missing one.
    // Both messages bring the address page to the front, as the old screen did,
    // and leave the focus where it was; the refused box is the first stop of Tab.
    // A negative share is none either.
    if (const auto parte = texto::Taxa::doBrasil(TXTPERCENTUAL->text()); !parte || *parte < texto::Taxa()) {
        ui::primeiroNaTabulacao(TXTPERCENTUAL);
        return falha(QStringLiteral("É Obrigatório Informar O PERCENTUAL  DO SOCIO NA SOCIEDADE !"), nullptr, 1);
    }
    // A capital typed past the cent is a capital: the save rounds it to the cent. A
    // pasted negative is none (the keys let no sign in).
    if (const auto capital = texto::Dinheiro::doBrasil(TXTvCAPSOCIAL->text(), texto::Arredondamento::MetadeParaCima);
        !capital || *capital < texto::Dinheiro()) {
        ui::primeiroNaTabulacao(TXTvCAPSOCIAL);
        return falha(QStringLiteral("É Obrigatório Informar O VALOR DO CAPITAL SOCIAL DO SOCIO NA SOCIEDADE !"),
                     nullptr, 1);
    }
    if (mantendo())
        return std::nullopt;
    // A new partner: its CPF in no other partner's row. The save tests it again under its lock.
    if (MSKCPF->text() != ui::mascara::CPF
        && !documentoLivre(kFisica, MSKCPF->text(), TXTRG->text()))
        return ui::Inconsistencia::jaMostrada(nullptr);
    return std::nullopt;
}

partes::DadosRazao SIS_FRMCADASTRO_SOCIO::dadosDaTela() const
{
    partes::DadosRazao d = CadastroRazao::dadosDaTela();
    const bool fisica = pessoaFisica();
    // The documents of the class in force; an untouched box is no document.
    d.CLASSE = CMBCLASSE->currentText().mid(7, 1);
    d.CPF = fisica && MSKCPF->text() != ui::mascara::CPF ? MSKCPF->text() : QString();
    d.RG = fisica ? TXTRG->text() : QString();
    d.CNPJ = !fisica && MSKCNPJ->text() != ui::mascara::CNPJ ? MSKCNPJ->text() : QString();
    d.IE = fisica ? QString() : TXTIE->text();
    d.indIEDest = LBLCODIDIE;
    d.CELULAR = MSKCELULAR->text();
    d.PartSoc = TXTPERCENTUAL->text();
    d.vCAPSOCIAL = TXTvCAPSOCIAL->text();
    d.OC_EP = CHKSOCIO->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    d.FAX.clear();
    d.SITE.clear();
    return d;
}

void SIS_FRMCADASTRO_SOCIO::mostrarProprios(const partes::RazaoLida &r)
{
    const partes::DadosRazao &d = r.d;
    // The type is the screen's, whatever the row holds.
    LBLIDtRS = QString::number(D.idtRS);
    // The class first: its switch presets the contact and the indicator, which
    // the stored ones then replace.
    if (d.CLASSE == u"F" || d.CLASSE == u"J")
        CMBCLASSE->setCurrentIndex(d.CLASSE == u"F" ? 0 : 1);
    CmbClasse_Click();
    TXTCONTATOPRINCIPAL->setText(d.CONTATO_PRINCIPAL);
    LBLCODIDIE = d.indIEDest;
    if (const int i = CMBINDICADORIE->findText(partes::textoIndicadorIe(d.indIEDest)); i >= 0)
        CMBINDICADORIE->setCurrentIndex(i);
    MSKCPF->setText(d.CPF.isEmpty() ? ui::mascara::CPF.toString() : d.CPF);
    TXTRG->setText(d.RG);
    MSKCELULAR->setText(d.CELULAR.isEmpty() ? ui::mascara::FONE.toString() : d.CELULAR);
    TXTPERCENTUAL->setText(taxaMostrada(r.PartSoc_lido));
    TXTvCAPSOCIAL->setText(dinheiroMostrado(r.vCAPSOCIAL_lido));
    // A partner stored without the office mark holds none: the tick of a partner
    // shown before would stay on this one, and a change would store it.
    CHKSOCIO->setChecked(r.OC_EP_lido && *r.OC_EP_lido == u"S");
    mostrarDatas(r);
}

std::optional<partes::CadastroRazao::DocumentoDaTela> SIS_FRMCADASTRO_SOCIO::documentoUnico() const
{
    // The CPF box, also for a company partner; an untouched one holds no document.
    if (MSKCPF->text() == ui::mascara::CPF)
        return std::nullopt;
    return DocumentoDaTela{{7, kFisica, MSKCPF->text()}, MSKCPF};
}

void abrirSisFrmCadastroSocio(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_SOCIO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
