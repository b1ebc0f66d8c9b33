#include "finance/registrations/party_registries/sis_frmcadastro_psservico.h"

#include "parties/pesquisa_partes.h"
#include "parties/registries/bloco_endereco.h"
#include "parties/registries/classe_pessoa.h"

#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace arv::cadastros {

namespace kit = ui::kit;

namespace {

const QString kFisica = QStringLiteral("PESSOA FISICA");
const QString kJuridica = QStringLiteral("PESSOA JURIDICA");
const QString kEstrangeiro = QStringLiteral("ESTRANGEIRO");
const QString kRazao = QStringLiteral("RAZAO");

// The entry whose code is the one given; none when it is not listed.
void escolherCodigoLista(QComboBox *c, const QString &codigo)
{
    int indice = -1;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemData(i).toString() == codigo) {
            indice = i;
            break;
        }
    c->setCurrentIndex(indice);
}

void preencherComCodigos(QComboBox *c, const std::vector<ItemLista> &itens)
{
    c->clear();
    for (const ItemLista &i : itens)
        c->addItem(i.nome, QString::number(i.codigo));
    c->setCurrentIndex(-1);
}

} // namespace

partes::DescritorCadastro SIS_FRMCADASTRO_PSSERVICO::descritor()
{
    partes::DescritorCadastro d =
        partes::descritorDoTipo(QStringLiteral("CADASTRO PSSERVIÇO"), QStringLiteral("CADASTRO DE PRESTADOR DE SERVIÇO"),
                                525, kTipoPrestador, 354, 355, 356);
    d.modoInformar = true;
    d.ajudaSemTopico = true;
    d.identidade.dispostaPelaTela = true;
    // The contact, phone and channel screens are modal: their lists are read
    // again when they close, saved or not.
    d.recarregaListas = true;
    // The indicator says whether the state-registration box holds a number.
    d.identidade.indicadorNoIe = true;
    // Choosing it moves neither the cursor nor the tab order.
    d.identidade.aposIndicador = partes::DescritorCadastro::Identidade::AposIndicador::Nada;
    d.registro.soLinhaViva = true;
    // The label box is the template's, beside the trade name.
    d.registro.temEtiqueta = true;
    d.abaOutros = true;
    d.legendaTipo.clear();
    d.legendaNome = QStringLiteral("RAZAO SOCIAL - 60 caracteres");
    d.legendaFantasia = QStringLiteral("NOME FANTASIA - 40 caracteres");
    d.textoAjuda = QStringLiteral(
        "CADASTRO DO PSSERVICO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO PSSERVICO ,<< "
        "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS DO PSSERVICO OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR "
        "UM NOVO PSSERVICO NO CADASTRO ");
    d.textoMsgCad = partes::textoAposCadastro(QStringLiteral("DO PRESTADOR DE SERVIÇO"));
    d.perguntaExclusao = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE PSSERVICO DO CADASTRO ?");
    // The criteria whose data the register keeps.
    d.criterios = {QStringLiteral("ATUAÇÃO"),        QStringLiteral("ATIVIDADE"),    QStringLiteral("CEP"),
                   QStringLiteral("CNPJ"),           QStringLiteral("CPF"),          QStringLiteral("CODIGO"),
                   QStringLiteral("ENDEREÇO_RUA"),   QStringLiteral("ENDEREÇO_NR"),  QStringLiteral("ENDEREÇO_COMPL"),
                   QStringLiteral("FONE"),           QStringLiteral("INSCR.ESTADUAL"), QStringLiteral("RG")};
    d.curingasNaPesquisa = true;
    d.pesquisaSemLimite = true;
    d.menu.push_back(partes::entradaMenuCep("MNU_FRMCADCEP"));
    d.nomeMenu = "MNU_FRMCADFOR";
    d.legendaMenu = QStringLiteral("CADASTRO");
    // The menu is the screen's: a right click on a control opens nothing.
    d.menuSoNoFundo = true;
    // The steps, the kinds of list, the class, the indicator, the complement kind
    // and the criterion are picked from their lists; a typed letter picks nothing.
    d.listasSemDigitacao = {QStringLiteral("CMBSEL"),         QStringLiteral("CMBOPCAO"),
                            QStringLiteral("CMBCLASSE"),      QStringLiteral("CMBINDICADORIE"),
                            QStringLiteral("CMBCOMPLEMENTO"), QStringLiteral("CMBSELPESQUISA")};
    // "&Pesquisar" loads the list of the search shown; a value left empty adds no condition.
    d.pesquisarPelaOpcao = true;
    // A postal code typed and not looked up is looked up by the search itself:
    // left without a key it would list every party.
    d.cepSoComCodigo = true;
    // Enter on an empty postal code looks it up as any other text: not found, and told so.
    d.cepVazioNaoLocalizado = true;
    d.cepFaltando = QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO PSSERVICO !");
    d.comunicacaoComColunaVazia = true;
    d.nomesRegistrados = {{QStringLiteral("BTCONTATO_Click"), QStringLiteral("BTCONTATO_Click ")},
                          {QStringLiteral("CARREGAR_GRIDCONTATO"), QStringLiteral("CARREGA_GRIDCONTATO")},
                          {QStringLiteral("MSKCNPJ_PESQUISA_KeyPress"), QStringLiteral("MSKCNPJ_PESQUISA_KeyPress ")}};
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_RS_PSSERVICO");
    auto &p = d.proc;
    p.Form_Load = 0;
    p.IDENTIFICAR_FORMULARIO = 1;
    p.LIMPAR_CAMPOS = 2;
    p.BtAlterar_Click = 3;
    p.BTCancel_Click = 4;
    p.BTCEP_Click = 5;
    p.BTCOMUNICACAO_Click = 6;
    p.BTCONTATO_Click = 8;
    p.BtExcluir_Click = 9;
    p.BTTELEFONE_Click = 11;
    p.BTSAIR_Click = 20;
    p.CONSISTE = 21;
    p.BtSalvar_Click = 22;
    p.CMBCOMPLEMENTO_Click = 24;
    p.CMBSEL_Click = 38;
    p.CMBSELPESQUISA_Click = 40;
    p.GRIDDADOS_Click = 41;
    p.MOSTRAR_CEP = 45;
    p.MSKCEP_KeyPress = 47;
    p.MOSTRAR_OBJETOS = 48;
    p.INICIAR_TELA = 49;
    p.CMBOPCAO_Click = 51;
    p.OPTFIM_Click = 52;
    p.OPTQQPARTE_Click = 53;
    p.OPTCOMECA_Click = 54;
    p.LBLMNOMEPRODUTO_Click = 42;
    p.LBLLIMPARPESQUISA_Click = 55;
    p.TXTEMAIL_LostFocus = 57;
    p.MSKCNPJ_LostFocus = 63;
    p.MOSTRAR_BOTOES = 64;
    p.AJUSTAR_GRIDDADOS = 68;
    p.CARREGAR_GRIDDADOS = 69;
    p.BTPESQUISAR_Click = 10;
    p.TXTPESQUISA_Change = 71;
    p.TXTPESQUISA_KeyPress = 72;
    p.CARREGAR_COMBO = 75;
    p.CARREGAR_GRIDFONE = 78;
    p.CARREGAR_GRIDCOM = 80;
    p.AJUSTAR_GRIDFONE = 77;
    p.AJUSTAR_GRIDCOM = 79;
    p.GRAVAR = 81;
    p.AJUSTAR_GRIDCONTATO = 82;
    p.CARREGAR_GRIDCONTATO = 83;
    p.MOSTRAR_DADOS = 94;
    p.BTAJUDA_Click = 111;
    p.MNU_FRMCACCLI_CEP_Click = 112;
    // Its own number: the old screen gave this key handler none.
    p.MSKCEP_PESQUISA_KeyPress = 113;
    p.TXTOPCAO_KeyPress = 91;
    p.MSKFONE_PESQUISA_KeyPress = 88;
    p.MSKCNPJ_PESQUISA_KeyPress = 89;
    p.MSKCPF_PESQUISA_KeyPress = 90;
    using P = partes::DescritorCadastro::Procedimentos;
    p.semNumero({&P::MSKFAX_LostFocus, &P::MSKTELEFONE_LostFocus, &P::TXTIE_LostFocus, &P::OPTIE_Click,
                 &P::OPTISENTO_Click, &P::CMBTIPO_RS_Click, &P::CMBESPECIE_RS_Click, &P::CMBBANCO_Click});
    d.dicaContato = QStringLiteral("PERMITE O ACESSO AO CADASTRO DE CONTATOS");
    d.dicaTelefone = QStringLiteral("PERMITE CADASTRAR NOVOS TELEFONES PARA A RAZAO SOCIAL");
    d.dicaComunicacao = QStringLiteral("PERMITE CADASTRAR MOVOS MEIOS DE COMUNICAÇÃO DA RAZAO SOCIAL");
    return d;
}

SIS_FRMCADASTRO_PSSERVICO::SIS_FRMCADASTRO_PSSERVICO(const db::Sessao &sessao, QWidget *pai)
    : partes::CadastroRazao(descritor(), sessao, pai)
{
    // The party frame of page "DADOS" is this screen's FRADADOS.
    FRACLIENTE->setObjectName(QStringLiteral("FRADADOS"));
    FRACLIENTE->setTitle(QStringLiteral("DADOS DO FORNECEDOR"));
    montarIdentidade();
    montarRelacionamento();

    // The site is not the provider's; the main contact frame keeps e-mail,
    // contact, phone and fax.
    if (auto *g = qobject_cast<QGridLayout *>(FRACONTATOS_PRINCIPAL->layout()))
        for (int coluna = 0; coluna < 2; ++coluna)
            if (QLayoutItem *i = g->itemAtPosition(3, coluna); i && i->widget())
                i->widget()->hide();

    // The search's own value list: the field of work or the activity.
    CMBPESQUISA = kit::lista(FRAPESQUISAR, "CMBPESQUISA", {.largura = 24});
    if (auto *h = qobject_cast<QHBoxLayout *>(FRAPESQUISAR->layout()))
        h->insertWidget(1, CMBPESQUISA);
    CMBPESQUISA->hide();

    montarInformacoes();
    dicasDosBotoes();
    // A street code is of type 1: after it a new provider's number is typed next.
    ENDERECO->definirTipoDeRua(1);
    // The postal-code screen knows this registry without the cedilla of its title.
    ENDERECO->definirTituloCadastroCep(QStringLiteral("CADASTRO PSSERVICO"));

    ligarProprias();
    // The template started the screen before these controls existed.
    guardar(D.proc.Form_Load, QStringLiteral("Form_Load"), [this] { reiniciarEm(ui::modo::INICIAR); });
}

void SIS_FRMCADASTRO_PSSERVICO::montarIdentidade()
{
    auto *g = qobject_cast<QGridLayout *>(FRACLIENTE->layout());
    int linha = g->rowCount();
    g->setRowStretch(linha - 1, 0);
    CMBCADASTRO = kit::lista(FRACLIENTE, "CMBCADASTRO", {.largura = 16});
    CMBCLASSE = kit::lista(FRACLIENTE, "CMBCLASSE", {.largura = 18});
    CMBINDICADORIE = kit::lista(FRACLIENTE, "CMBINDICADORIE", {.largura = 36});
    LBLMindIE = kit::legenda(FRACLIENTE, QStringLiteral("INDICADOR IE .:"), "LBLMindIE");
    LBLMCPFCNPJ = kit::legenda(FRACLIENTE, QStringLiteral("CPF"), "LBLMCPFCNPJ");
    LBLMCPFCNPJ->setToolTip(QStringLiteral("CPF-CADASTRO DE PESSOA FISICA -CNPJ-CADASTRO DE PESSOA JURIDICA"));
    LBLMRGIE = kit::legenda(FRACLIENTE, QStringLiteral("RG"), "LBLMRGIE");
    LBLMRGIE->setToolTip(QStringLiteral("RG-REGISTRO GERAL DE PESSOA FISICA IE-INSCRIÇÃO ESTADUAL"));
    MSKCPF = kit::caixaMascara(FRACLIENTE, "MSKCPF", ui::mascara::CPF);
    TXTRG = kit::caixa(FRACLIENTE, "TXTRG", {.maximo = 20});
    CMBATUACAO = kit::lista(FRACLIENTE, "CMBATUACAO", {.largura = 24});
    FRAATIVIDADE = kit::quadro(FRACLIENTE, "FRAATIVIDADE", QStringLiteral("ATIVIDADE DO CLIENTE"));
    CMBATIVIDADE = kit::lista(FRAATIVIDADE, "CMBATIVIDADE", {.largura = 24});
    (new QHBoxLayout(FRAATIVIDADE))->addWidget(CMBATIVIDADE);
    CMBINDICADORIE->addItems(partes::indicadoresIe());
    CMBINDICADORIE->setCurrentIndex(-1);

    g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("TIPO CADASTRO")), linha, 0);
    g->addWidget(CMBCADASTRO, linha, 1);
    {
        auto *h = new QHBoxLayout;
        h->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("CLASSE")));
        h->addWidget(CMBCLASSE);
        h->addStretch(1);
        g->addLayout(h, linha++, 2, 1, 2);
    }
    g->addWidget(LBLMindIE, linha, 0);
    g->addWidget(CMBINDICADORIE, linha++, 1, 1, 3);
    g->addWidget(LBLMCPFCNPJ, linha, 0);
    {
        auto *h = new QHBoxLayout;
        h->addWidget(MSKCPF);
        h->addWidget(MSKCNPJ);
        h->addStretch(1);
        g->addLayout(h, linha, 1);
    }
    {
        auto *h = new QHBoxLayout;
        h->addWidget(LBLMRGIE);
        h->addWidget(TXTRG);
        h->addWidget(TXTIE);
        h->addStretch(1);
        g->addLayout(h, linha++, 2, 1, 2);
    }
    g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("ATUAÇÃO")), linha, 0);
    g->addWidget(CMBATUACAO, linha, 1);
    g->addWidget(FRAATIVIDADE, linha++, 2, 1, 2);
    g->setRowStretch(linha, 1);
    MSKCPF->hide();
    TXTRG->hide();
}

void SIS_FRMCADASTRO_PSSERVICO::montarRelacionamento()
{
    // The fourth tab holds the relationship: dates of the registration, of the
    // last contact and the birthday.
    TABGERAL->setTabText(TABGERAL->indexOf(FRAOUTROS), QStringLiteral("RELACIONAMENTOS"));
    MSKNIVER = kit::caixaMascara(FRAOUTROS, "MSKNIVER", ui::mascara::DATA);
    LBLDTULTIMOCONTATO = kit::rotulo(FRAOUTROS, "LBLDTULTIMOCONTATO");
    auto *g = qobject_cast<QGridLayout *>(FRAOUTROS->layout());
    // The place description is not kept by this register: a text typed there would be lost.
    for (int coluna = 0; coluna < 2; ++coluna)
        if (QLayoutItem *i = g->itemAtPosition(2, coluna); i && i->widget())
            i->widget()->hide();
    g->setRowStretch(3, 0);
    g->addWidget(kit::legenda(FRAOUTROS, QStringLiteral("ULTIMO CONTATO")), 3, 0);
    g->addWidget(LBLDTULTIMOCONTATO, 3, 1);
    g->addWidget(kit::legenda(FRAOUTROS, QStringLiteral("ANIVERSARIO")), 4, 0);
    g->addWidget(MSKNIVER, 4, 1);
    g->setRowStretch(5, 1);
}

void SIS_FRMCADASTRO_PSSERVICO::montarInformacoes()
{
    // "INFORMAÇOES" holds two pages of its own: the contacts, and the
    // relationship dates.
    const int aba = TABGERAL->indexOf(FRAOUTROS);
    TABGERAL->removeTab(aba);
    const int informacoes = aba - 1;
    QWidget *contatos = TABGERAL->widget(informacoes);
    const QString legenda = TABGERAL->tabText(informacoes);
    TABGERAL->removeTab(informacoes);
    TABINFO = ui::nomeado(new QTabWidget(TABGERAL), "TABINFO");
    TABINFO->addTab(contatos, QStringLiteral("CONTATOS"));
    TABINFO->addTab(FRAOUTROS, QStringLiteral("RELACIONAMENTOS"));
    TABGERAL->insertTab(informacoes, TABINFO, legenda);
}

void SIS_FRMCADASTRO_PSSERVICO::dicasDosBotoes()
{
    const std::pair<QWidget *, QString> dicas[] = {
        {BTAJUDA, QStringLiteral("ACESSA A TELA DE AJUDA DO SISTEMA ")},
        {BtAlterar, QStringLiteral("ALTERA O ITEN SELECIONADO")},
        {BTCancel, QStringLiteral("CANCELA A OPERAÇAO DE MOMENTTO")},
        {BtExcluir, QStringLiteral("EXCLUI O ITEM SELECIONADO")},
        {BtSalvar, QStringLiteral("PERMITI GRAVAR OS DADOS CADASTRADOS")},
        {BtSair, QStringLiteral("PERMITI SAIR DA TELA")},
        {BTCONTATO, QStringLiteral("PERMITE O ACESSO AO CADASTRO DE CONTATOS")},
        {BTTELEFONE, QStringLiteral("PERMITE CADASTRAR NOVOS TELEFONES PARA A RAZAO SOCIAL")},
        {BTCOMUNICACAO, QStringLiteral("PERMITE CADASTRAR MOVOS MEIOS DE COMUNICAÇÃO DA RAZAO SOCIAL")},
        {ENDERECO->BTCEP, QStringLiteral("CEP-CODIGO DO ENDEREÇAMENTO POSTAL")},
    };
    for (const auto &[botao, dica] : dicas)
        botao->setToolTip(dica);
}

void SIS_FRMCADASTRO_PSSERVICO::CARREGAR_GRIDCONTATO()
{
    // The contacts are the service provider's type's, whatever type the row carries;
    // the phones read after them read with it too.
    LBLIDtRS = QString::number(kTipoPrestador);
    CadastroRazao::CARREGAR_GRIDCONTATO();
}

void SIS_FRMCADASTRO_PSSERVICO::LIMPAR_CAMPOS()
{
    CadastroRazao::LIMPAR_CAMPOS();
    // This register empties the record in every mode.
    LBLCRS->clear();
    CMBOPCAO->setCurrentIndex(-1);
    for (QLineEdit *c : {TXTIE, TXTETIQUETA, TXTRG})
        c->clear();
    MSKTELEFONE->setText(ui::mascara::FONE.toString());
    MSKFAX->setText(ui::mascara::FONE.toString());
    MSKCPF->setText(ui::mascara::CPF.toString());
    // A save would store the birthday of the provider shown before.
    MSKNIVER->setText(ui::mascara::DATA.toString());
    // The codes behind the boxes go with them: a new provider never stores the
    // indicator, field or activity of the one shown before.
    LBLCODIDIE.clear();
    LBLcATUA.clear();
    LBLcATCOM.clear();
}

void SIS_FRMCADASTRO_PSSERVICO::CARREGAR_COMBO()
{
    CadastroRazao::CARREGAR_COMBO();
    if (LBLPROCESSO != ui::modo::INCLUIR && LBLPROCESSO != ui::modo::SEL)
        return;
    const std::vector<ItemLista> tipos = tiposCadastro();
    preencherComCodigos(CMBCADASTRO, tipos);
    CMBCADASTRO->setPlaceholderText(QString());
    if (tipos.empty())
        ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), QString(), this);
    preencherComCodigos(CMBATUACAO, atuacoes());
    CMBATIVIDADE->clear();
}

void SIS_FRMCADASTRO_PSSERVICO::MOSTRAR_OBJETOS()
{
    CadastroRazao::MOSTRAR_OBJETOS();
    CMBCLASSE->setEnabled(true);
    if (LBLPROCESSO != ui::modo::INCLUIR)
        return;
    CMBCADASTRO->setEnabled(true);
    CMBCADASTRO->setCurrentIndex(CMBCADASTRO->findText(kRazao));
    CMBCADASTRO_Click();
    CMBCLASSE->setCurrentIndex(CMBCLASSE->findText(kJuridica));
    CmbClasse_Click();
    LBLDTULTIMOCONTATO->setText(texto::FORMATAR_DATA(sessao().data));
    LBLSPS = QStringLiteral("833");
}

void SIS_FRMCADASTRO_PSSERVICO::CMBCADASTRO_Click()
{
    if (CMBCADASTRO->currentText().isEmpty())
        return;
    LBLIDcRS = CMBCADASTRO->currentIndex() >= 0 ? CMBCADASTRO->currentData().toString() : QStringLiteral("0");
    if (CMBCADASTRO->currentText() == kRazao) {
        CMBCLASSE->clear();
        CMBCLASSE->addItems({kFisica, kJuridica, kEstrangeiro});
        // The list comes with no class chosen: the first one is not taken for the user's.
        CMBCLASSE->setCurrentIndex(-1);
        CMBCLASSE->setEnabled(true);
        LBLIDtRS = QString::number(kTipoPrestador);
        return;
    }
    // A head office or a branch is a company.
    if (CMBCLASSE->findText(kJuridica) < 0)
        CMBCLASSE->addItem(kJuridica);
    CMBCLASSE->setCurrentIndex(CMBCLASSE->findText(kJuridica));
    CmbClasse_Click();
    CMBCLASSE->setEnabled(false);
}

void SIS_FRMCADASTRO_PSSERVICO::CmbClasse_Click()
{
    const QString classe = CMBCLASSE->currentText();
    if (classe.isEmpty())
        return;
    CadastroRazao::CmbClasse_Click();
    // A foreigner keeps no identifier and no indicator: every box stays hidden.
    const bool comIndicador = classe == kFisica || classe == kJuridica;
    LBLMindIE->setVisible(comIndicador);
    CMBINDICADORIE->setVisible(comIndicador);
    // The class's first box heads the tab order: the CPF, or a company's indicator.
    if (classe == kFisica)
        ui::primeiroNaTabulacao(MSKCPF);
    else if (classe == kJuridica)
        ui::primeiroNaTabulacao(CMBINDICADORIE);
    if (classe == kJuridica) {
        // No indicator is chosen, so none is kept: the box it may have locked on
        // "ISENTO" is open again.
        LBLCODIDIE.clear();
        TXTIE->setEnabled(true);
    }
}

void SIS_FRMCADASTRO_PSSERVICO::CMBATUACAO_Click()
{
    if (CMBATUACAO->currentText().isEmpty())
        return;
    LBLcATUA = CMBATUACAO->currentIndex() >= 0 ? CMBATUACAO->currentData().toString() : QStringLiteral("0");
    preencherComCodigos(CMBATIVIDADE, atividades(LBLcATUA.toLongLong()));
    // The refilled list shows no activity: the one chosen before, maybe another
    // field's, would otherwise be saved behind the empty box.
    LBLcATCOM.clear();
    FRAATIVIDADE->show();
}

void SIS_FRMCADASTRO_PSSERVICO::CMBATIVIDADE_Click()
{
    if (CMBATIVIDADE->currentText().isEmpty())
        return;
    // The item carries its own code: an activity named as one of another field
    // is still the chosen field's.
    LBLcATCOM = CMBATIVIDADE->currentIndex() >= 0 ? CMBATIVIDADE->currentData().toString() : QStringLiteral("0");
}

void SIS_FRMCADASTRO_PSSERVICO::mostrarProprios(const partes::RazaoLida &r)
{
    const std::optional<PrestadorLido> p = lerPrestador(r.d.CRS.toLongLong());
    if (!p)
        return;
    escolherCodigoLista(CMBCADASTRO, r.classeEncontrada);
    // A kind the list does not offer is still named, without becoming one to pick.
    CMBCADASTRO->setPlaceholderText(CMBCADASTRO->currentIndex() < 0 ? r.CADASTRO : QString());
    TXTETIQUETA->setText(p->ETIQUETA.value_or(QString()));
    const QString letra = p->CLASSE.value_or(QString());
    if (letra == u"F" || letra == u"J" || letra == u"E") {
        const QString classe = letra == u"F" ? kFisica : letra == u"J" ? kJuridica : kEstrangeiro;
        if (CMBCLASSE->findText(classe) < 0)
            CMBCLASSE->addItem(classe);
        CMBCLASSE->setCurrentIndex(CMBCLASSE->findText(classe));
    } else {
        // No class of the three: none is shown, so the provider shown before lends
        // this one neither its class nor that class's boxes; a save asks for it.
        CMBCLASSE->setCurrentIndex(-1);
        for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, LBLMRGIE, MSKCNPJ, TXTIE, MSKCPF, TXTRG})
            w->hide();
    }
    CmbClasse_Click();
    if (!p->indIEDest) {
        CMBINDICADORIE->setCurrentIndex(-1);
        LBLCODIDIE.clear();
    } else {
        LBLCODIDIE = *p->indIEDest;
        CMBINDICADORIE->show();
        const int i = CMBINDICADORIE->findText(partes::textoIndicadorIe(LBLCODIDIE));
        if (i >= 0)
            CMBINDICADORIE->setCurrentIndex(i);
    }
    // The row's own documents whatever its class: a firm shown after a person keeps
    // none of the person's CPF and RG in its hidden boxes.
    MSKCNPJ->setText(p->CNPJ.value_or(QString()).isEmpty() ? ui::mascara::CNPJ.toString() : *p->CNPJ);
    TXTIE->setText(p->IE.value_or(QString()));
    MSKCPF->setText(p->CPF.value_or(QString()).isEmpty() ? ui::mascara::CPF.toString() : *p->CPF);
    TXTRG->setText(p->RG.value_or(QString()));
    // The class's rule copied the name; the stored main contact is the one shown.
    TXTCONTATOPRINCIPAL->setText(r.d.CONTATO_PRINCIPAL);
    if (!p->cATUA) {
        LBLcATUA.clear();
        LBLcATCOM.clear();
        CMBATUACAO->setCurrentIndex(-1);
        CMBATIVIDADE->clear();
    } else {
        LBLcATUA = *p->cATUA;
        escolherCodigoLista(CMBATUACAO, LBLcATUA);
        // The field's activities, so that the stored one can be shown.
        preencherComCodigos(CMBATIVIDADE, atividades(LBLcATUA.toLongLong()));
        LBLcATCOM = p->cATCOM.value_or(QString());
        escolherCodigoLista(CMBATIVIDADE, LBLcATCOM);
    }
    mostrarDatas(r);
    LBLDTULTIMOCONTATO->setText(p->DT_UCTO ? texto::FORMATAR_DATA(*p->DT_UCTO) : QString());
    MSKNIVER->setText(p->DT_NIVER ? texto::FORMATAR_DATA(*p->DT_NIVER) : ui::mascara::DATA.toString());
    LBLSPS = p->SPS.value_or(QString());
}

void abrirSisFrmCadastroPsservico(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_PSSERVICO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
