#pragma once

#include "parties/receptores.h"
#include "parties/registries/bloco_endereco.h"
#include "parties/registries/cadastro_razao_dados.h"

#include "core/ui/tela.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
class QuadroBusca;
} // namespace arv::ui

namespace arv::partes {

class PesquisaPartes;
struct DocumentosDaClasse;

// What makes one party registry of the common template: its identity, its
// register, its steps, its texts, and the points where the registries differ.
struct DescritorCadastro {
    QString titulo;           // "CADASTRO BANCO": the title handed to the screens it opens
    QString tituloCep;        // the one the postal-code screens get, when it differs
    QString legenda;          // window caption "CADASTRO DE BANCO"
    qint32 cfs = 0;
    qint32 idtRS = 0;         // the party type at opening
    qint32 passoIncluir = 0, passoConsultar = 0, passoReparar = 0;
    RegistroRazao registro;
    // The type combo (objectName) and its caption; the kind of party it sets.
    const char *nomeComboTipo = "CMBTIPO_RS";
    QString legendaTipo;
    // The species combo (objectName) and its caption.
    const char *nomeComboEspecie = "CMBESPECIE_RS";
    QString legendaEspecie = QStringLiteral("ESPECIE");
    QString legendaDtCadastro = QStringLiteral("CADASTRO"), legendaDtAtualizacao = QStringLiteral("ATUALIZAÇÃO");
    // Leaving the phone or fax box tells when another party has the number.
    bool confereNumerosRepetidos = true;
    // The result grid shows the species (ESPECIE) and the phone where it shows
    // the phone and the main contact.
    bool gradeEspecie = false;
    // The type list the result grid names the type by (empty: the party-type map's).
    QString tiposNaGrade;
    // The words for a postal code neither register knows (empty: the address block's).
    QString mensagemCepNaoLocalizado;
    // The words of the postal-code check, also told by a save that runs no
    // checks when the code box no longer reads the code of the row held.
    QString cepFaltando = QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO CLIENTE !");
    // The insert action tried once on every return to the start (empty: none).
    QString acaoPreselecionada;
    // Insert and maintenance run the full checks (else the insert only, and the
    // maintenance only requires the name).
    bool consisteManutencao = true;
    // The state-registration criterion takes 20 characters of its own (else it
    // keeps the length the criterion before it gave the box).
    bool ieComLimiteProprio = false;
    // The record's code stands inside the party frame of page "DADOS" (else in
    // the action row, seen in every mode).
    bool codigoNoQuadro = false;
    // The buttons run along the top edge; "SELECIONE" under them then holds the
    // procedure's name over the action combo (else both stand in the action row
    // and the buttons under the body).
    bool botoesNoAlto = false;
    // With them, "ORDENAR POR" stands in that row between the search button and help.
    bool ordemNoAlto = false;
    // The hidden frame of state, city, district and street lists in "SELECIONE",
    // which no way of searching shows.
    bool quadroCidadeBairro = false;
    // CNPJ required and checked, and the state registration checked, on save.
    bool exigeDocumentos = false;
    // After a save: back to the start (else the saved record stays shown).
    bool reiniciaAposSalvar = true;
    // The state registration is checked when its box is left.
    bool confereIeAoSair = false;
    // The fourth tab "OUTROS" with the dates and the place description.
    bool abaOutros = false;
    // "&Sair" stays while a record is edited.
    bool sairNaAlteracao = false;
    // The help and exit buttons' captions, as the registries' screens are designed.
    QString legendaAjuda = QStringLiteral("AJUDA"), legendaSair = QStringLiteral("&Sair");
    // The exit button's name, as each registry's screen names it.
    const char *nomeSair = "BTSAIR";
    // The tabs of the contacts, phones and channels lists, and their buttons' tips.
    QStringList abasContato{QStringLiteral("CONTATOS"), QStringLiteral("TELEFONE"),
                            QStringLiteral("OUTROS MEIOS DE COMUNICAÇÃO")};
    QString dicaContato, dicaTelefone, dicaComunicacao;
    QString legendaNome, legendaFantasia;
    QString textoAjuda;       // LBLAJUDA in "INICIAR"
    QString textoMsgCad;      // FRACONTATOS_MSGCAD while inserting
    QString perguntaExclusao;
    QString mensagemFaxRepetido;
    // The right-click menu entries: caption and what they open.
    struct EntradaMenu {
        const char *nome;
        QString legenda;
        std::function<void(ui::Tela &tela)> abrir;
    };
    std::vector<EntradaMenu> menu;
    // Error tags: number of each procedure of this screen (Tela::guardar).
    struct Procedimentos {
        // The template's procedures the screen gives no number of its own.
        void semNumero(std::initializer_list<int Procedimentos::*> procedimentos)
        {
            for (int Procedimentos::*p : procedimentos)
                this->*p = -1;
        }
        // The numbers several registries give the frame's steps: Form_Load 0, then
        // the start-up in the order a refresh runs it, IDENTIFICAR_FORMULARIO 1 to
        // CONSISTE 7.
        void numerarPartida()
        {
            Form_Load = 0;
            IDENTIFICAR_FORMULARIO = 1;
            INICIAR_TELA = 2;
            LIMPAR_CAMPOS = 3;
            CARREGAR_COMBO = 4;
            MOSTRAR_BOTOES = 5;
            MOSTRAR_OBJETOS = 6;
            CONSISTE = 7;
        }
        // And its buttons from 100: help, cancel and exit; then, comRegistro,
        // save, alter and delete.
        void numerarBotoes(bool comRegistro)
        {
            BTAJUDA_Click = 100;
            BTCancel_Click = 101;
            BTSAIR_Click = 102;
            if (!comRegistro)
                return;
            BtSalvar_Click = 103;
            BtAlterar_Click = 104;
            BtExcluir_Click = 105;
        }

        int Form_Load = 0, IDENTIFICAR_FORMULARIO = 1, MOSTRAR_OBJETOS = 2, DEFINIR_FORMULARIO = -1,
            INICIAR_TELA = 4, CARREGAR_COMBO = 5, LIMPAR_CAMPOS = 6, BTAJUDA_Click = 9, BTCancel_Click = 10,
            BTCEP_Click = 11, BtAlterar_Click = 13, BTCONTATO_Click = 15, BtExcluir_Click = 16, BTSAIR_Click = 18,
            CONSISTE = 19, BtSalvar_Click = 20, CMBCOMPLEMENTO_Click = 23, CMBSEL_Click = 25, CMBESPECIE_RS_Click = 26,
            MOSTRAR_DADOS = 27, GRIDDADOS_Click = 29, MNU_FRMCACCLI_CEP_Click = 30, MSKCEP_KeyPress = 32,
            MOSTRAR_CEP = 33, MSKFAX_LostFocus = 39, MSKTELEFONE_LostFocus = 42, OPTIE_Click = 48,
            OPTISENTO_Click = 49, TXTEMAIL_LostFocus = 54, TXTIE_LostFocus = -1, MSKCNPJ_LostFocus = 59,
            CARREGAR_GRIDCONTATO = 61, MOSTRAR_BOTOES = 62, TXTPESQUISA_Change = 66, TXTPESQUISA_KeyPress = 67,
            AJUSTAR_GRIDDADOS = 68, CARREGAR_GRIDDADOS = 69, CARREGAR_GRIDFONE = 72, CARREGAR_GRIDCOM = 74,
            BTCOMUNICACAO_Click = 75, BTTELEFONE_Click = 76, CMBSELPESQUISA_Click = 78, GRAVAR = 79,
            CMBTIPO_RS_Click = 83, CMBBANCO_Click = 84, CMBOPCAO_Click = 24, MSKCEP_PESQUISA_KeyPress = 34,
            OPTFIM_Click = 44, OPTQQPARTE_Click = 45, OPTCOMECA_Click = 46, MNU_FRMCACCLI_CONTATO_Click = -1,
            CmbClasse_Click = -1, CMBINDICADORIE_Click = -1;
        // "&Pesquisar" under a tag of its own; -1: under CARREGAR_GRIDDADOS.
        int BTPESQUISAR_Click = -1;
        // The search frame's caption (the switch of when to search) and "LIMPAR
        // PESQUISA"; -1: the click has no tag of its own.
        int LBLMNOMEPRODUTO_Click = -1, LBLLIMPARPESQUISA_Click = -1;
        // The order choice; -1: it has no tag of its own.
        int CMBORDENAR_Click = -1;
        // The criterion value boxes' keys (Enter shows "&Pesquisar"); -1: no tag of their own.
        int TXTOPCAO_KeyPress = -1, MSKFONE_PESQUISA_KeyPress = -1, MSKCNPJ_PESQUISA_KeyPress = -1,
            MSKCPF_PESQUISA_KeyPress = -1;
        // The contact list's layout; -1: it runs under the list's load.
        int AJUSTAR_GRIDCONTATO = -1;
        // The phone and channel lists' layouts, each under its own tag inside its
        // list's load; -1: under the load's.
        int AJUSTAR_GRIDFONE = 71, AJUSTAR_GRIDCOM = 73;
    } proc;
    QString nomeGravar;       // "GRAVAR_SIS_RS_INSTITUICAO_FINANCEIRA"
    // The criteria of "OUTROS", in their order.
    QStringList criterios{QStringLiteral("CEP"), QStringLiteral("CNPJ"), QStringLiteral("CODIGO"), QStringLiteral("FONE"),
                          QStringLiteral("INSCR.ESTADUAL")};
    // The name search: typed % and _ as wildcards; every row found listed (no limit).
    bool curingasNaPesquisa = false;
    bool pesquisaSemLimite = false;
    // The name search's column list takes a typed text; a text that names none of
    // its columns searches no name, and every row of the register is listed.
    bool colunaDigitavel = false;
    // "AJUDA" writes no topic of the registries: the help names the area of the
    // last title handed over, where the others ask for the client registry's help.
    bool ajudaSemTopico = false;
    // Any step but the insert searches and shows, in the mode "INFORMAR".
    bool modoInformar = false;
    // The contact, phone and channel lists are read again when their screen closes.
    bool recarregaListas = false;
    QString legendaContato = QStringLiteral("CONTATO :");
    // FRACLIENTE_DragDrop: something dropped on the party frame while a new
    // party's action is chosen is told to give the party's kind first. The action
    // is known by its step in PSE (passo), else by its text in CMBSEL (acao),
    // else by the mode "INCLUIR". Off: the frame takes no drops.
    struct GuardaSoltar {
        bool ativa = false;
        int procedimento = 31;
        qint32 passo = 0;
        QString acao;
    } guardaSoltar;
    // Lists (objectNames) that take no typed character: they change only by a pick.
    QStringList listasSemDigitacao;
    // The key handlers the error registry knows by a tag of their own, by control
    // (objectName): the procedure's number and the name it records. A key there is
    // judged, and Enter acts, under that tag; the others run outside any guard.
    QHash<QString, std::pair<int, QString>> teclasComEtiqueta;
    // "&Pesquisar" runs the search of the option in CMBOPCAO, whatever its boxes
    // hold (an empty value adds no condition), and hides itself.
    bool pesquisarPelaOpcao = false;
    // With it, a postal code typed and not looked up is looked up when the search
    // starts, and one not registered runs no search (else it adds no condition).
    bool cepSoComCodigo = false;
    // Enter on an empty postal-code box says the code is not registered (else
    // the address is left out without a word).
    bool cepVazioNaoLocalizado = false;
    // The contacts button is shown with a new record (inside the hidden lists frame).
    bool contatoNaInclusao = true;
    // A new record starts on the first page; off, the page last in front stays.
    bool primeiraPaginaNaInclusao = true;
    // The right-click menu opens over the screen's own surface only, not over a control.
    bool menuSoNoFundo = false;
    // Boxes (objectNames) whose typed letters become small letters; every other
    // box of the screen takes capitals.
    QStringList caixasMinusculas;
    // Boxes (objectNames) of the main contact, e-mail and site that take a typed
    // comma, which the other registries refuse there.
    QStringList caixasComVirgula;
    // Leaving the e-mail box empties a text that is no address.
    bool confereEmailAoSair = true;
    // The tool tips of the address and main-contact boxes.
    bool dicas = false;
    // The channel list carries a fifth column, without heading and never filled.
    bool comunicacaoComColunaVazia = false;
    // Column 0 stays in view when the list scrolls sideways: of the result list,
    // and of the contact, phone and channel lists.
    bool resultadoColunaFixa = false;
    bool listasColunaFixa = false;
    // Only of the phone and channel lists.
    bool fonesColunaFixa = false;
    // The main contact's e-mail box (objectName).
    const char *nomeEmail = "TXTEMAIL";
    // The right-click menu's name and caption.
    const char *nomeMenu = "MNU_FRMCADCLIENTE";
    QString legendaMenu = QStringLiteral("MENU CLIENTE");
    // The names some procedures are recorded under in the error registry, where
    // the screen's own differ from the template's (its name, the recorded one).
    QHash<QString, QString> nomesRegistrados;
    // The identity block of a registry whose party is a person or a company:
    // registration kind, class, species, CNPJ and IE or CPF and RG, the label
    // name and the NF-e recipient's IE indicator.
    struct Identidade {
        bool ativa = false;
        QString classeFixa;        // the class the screen always works with; empty: the species decides
        QString especiePadrao;     // preset species of a new record
        QList<qint64> especiesEmpresa; // species codes that are companies
        bool opcoesIe = false;     // OPTIE / OPTISENTO for a company
        bool indicadorNoIe = false; // the indicator empties the IE box ("2" writes "ISENTO")
        // What an indicator chosen does beside its code: a person's CPF heads the
        // tab order and the cursor goes to a company's CNPJ (FocoNoCnpj), the
        // class's document box heads the tab order (Tabulacao), or nothing more.
        enum class AposIndicador { FocoNoCnpj, Tabulacao, Nada };
        AposIndicador aposIndicador = AposIndicador::FocoNoCnpj;
        // Without the block: the screen lays the document and state-registration
        // boxes out itself, beside a class list of its own making.
        bool dispostaPelaTela = false;
    } identidade;
};

// A registry of one party type, in the party-type map's register: its titles,
// its form number and the steps of its insert, consult and repair actions.
DescritorCadastro descritorDoTipo(const QString &titulo, const QString &legenda, qint32 cfs, qint32 idtRS,
                                  qint32 passoIncluir, qint32 passoConsultar, qint32 passoReparar);
// The help line of "INICIAR": the screen's title and whose data a consultation
// shows ("DO BANCO"); a few registries write two blanks before "OU".
QString textoAjudaRegistro(const QString &titulo, const QString &deQuem, bool doisEspacos = false);
// The note beside the contacts while a new record is typed ("DO CLIENTE").
QString textoAposCadastro(const QString &deQuem);
// The criteria of the registries that search by the parts of an address:
// postal code, CNPJ, code, street, number, complement, phone and state registration.
QStringList criteriosComEndereco();
// The right-click entry "CADASTRO CEP": the postal-code screen on its own, handing nothing back.
DescritorCadastro::EntradaMenu entradaMenuCep(const char *nome = "MNU_FRMCACCLI_CEP");

// The party-registry screen: insert, consult and maintain one register's
// parties, found by name or by a criterion, with the address by postal code and
// the party's contacts, phones and channels. One class serves every registry of
// the template through its descriptor.
class CadastroRazao : public ui::Tela, public DonoContatos, public ListaFones, public ListaComunicacoes {
    Q_OBJECT

public:
    const DescritorCadastro D;
    const QString LBLFORMULARIO;
    QString LBLIDtRS, LBLIDcRS, LBLIDeRS, LBLNR_BCO, LBLcRSADM;

    // Frame.
    QGroupBox *FRAOPCAO, *FRAORDEN;
    QLabel *LBLCRS, *LBLAJUDA, *LBLSELECAOTXT;
    QTabWidget *TABGERAL;
    QPushButton *BTCancel, *BtAlterar, *BtExcluir, *BtSalvar, *BtSair, *BTAJUDA, *BTPESQUISAR;
    // Search panel.
    QComboBox *CMBOPCAO, *CMBPESQUISARPOR, *CMBSELPESQUISA, *CMBORDENAR;
    QGroupBox *FRAPESQUISAR;
    // With quadroCidadeBairro only; it stays hidden.
    QGroupBox *FRACIDADEBAIRRO = nullptr;
    QComboBox *CMBESTADO_CST = nullptr, *CMBCIDADE_CST = nullptr, *CMBBAIRRO_CST = nullptr,
              *CMBLOGRADOURO_CST = nullptr;
    PesquisaPartes *PESQUISA;
    ui::QuadroBusca *FRAGRID;
    ui::Grade *GRIDDADOS;
    QLineEdit *TXTPESQUISA, *TXTOPCAO;
    ui::CaixaMascara *MSKCEP_PESQUISA, *MSKCNPJ_PESQUISA, *MSKFONE_PESQUISA;
    ui::CaixaMascara *MSKCPF_PESQUISA;
    QString LBLCODPESQUISA;
    // Party data.
    QGroupBox *FRACLIENTE, *FRAOUTROS = nullptr;
    QComboBox *CMBTIPO;                          // CMBTIPO_RS / CMBCADASTRO
    QComboBox *CMBESPECIE_RS = nullptr, *CMBBANCO = nullptr;
    QLineEdit *TXTNOMECLIENTE, *TXTFANTASIA, *TXTIE;
    QLineEdit *TXTAGENCIA = nullptr, *TXTDV_AGENCIA = nullptr, *TXTGERENTE = nullptr;
    QLineEdit *TXTETIQUETA = nullptr;
    ui::CaixaMascara *MSKCNPJ;
    QRadioButton *OPTIE, *OPTISENTO;
    QLabel *LblDtCadastro, *LblDtAtualizacao;
    BlocoEndereco *ENDERECO;
    // Contact data and area.
    QGroupBox *FRACONTATOS_PRINCIPAL, *FRACONTATOS_OUTROS, *FRACONTATOS_MSGCAD;
    QLineEdit *TXTCONTATOPRINCIPAL, *TXTEMAIL, *TXTSITE;
    ui::CaixaMascara *MSKTELEFONE, *MSKFAX;
    QTabWidget *TABCONTATO;
    // The identity block (nullptr unless the descriptor asks for it).
    QComboBox *CMBCADASTRO = nullptr, *CMBCLASSE = nullptr, *CMBINDICADORIE = nullptr;
    ui::CaixaMascara *MSKCPF = nullptr;
    QLineEdit *TXTRG = nullptr;
    QLabel *LBLMCPFCNPJ = nullptr, *LBLMRGIE = nullptr, *LBLDTULTIMOCONTATO = nullptr;
    QString LBLCODIDIE, LBLSPS;
    QPushButton *BTCONTATO, *BTTELEFONE, *BTCOMUNICACAO;
    ui::Grade *GRIDCONTATO, *GRIDFONE, *GRIDCOM;
    QLabel *LBLITGCONTATO, *LBLITGFONE, *LBLITGMEIOS;
    QMenu *MENU;

    // Hand-backs and public reloads.
    QString codigoParteContato() const override;
    QString nomeParteContato() const override;
    void CARREGAR_GRIDCONTATO() override;
    void CARREGAR_GRIDFONE() override;
    void CARREGAR_GRIDCOM() override;

    // Handlers the tests drive as the user would.
    void BtExcluir_Click();
    void BTCONTATO_Click();
    void BTTELEFONE_Click();
    void BTCOMUNICACAO_Click();
    void CMBTIPO_Click();
    void CMBESPECIE_RS_Click();
    void CMBBANCO_Click();
    void CMBOPCAO_Click();
    virtual void CMBSELPESQUISA_Click();
    virtual void BTPESQUISAR_Click();
    void MSKCEP_PESQUISA_Enter();
    void OPTIE_Click();
    void OPTISENTO_Click();
    // A registry with a class of its own beyond the two adds its rule after this one.
    virtual void CmbClasse_Click();
    void CMBINDICADORIE_Click();
    void MSKCNPJ_LostFocus();
    void TXTEMAIL_LostFocus();
    void TXTIE_LostFocus();
    void numeroLostFocus(bool fax);
    void abrirMenu(const QPoint &onde);
    // The registry's party search (its grid's row clicks come here).
    void parteEscolhida(qint32 crs);

protected:
    CadastroRazao(const DescritorCadastro &descritor, const db::Sessao &sessao, QWidget *pai);

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTSALVAR_Click() override;
    void BtAlterar_Click() override;
    void BTAJUDA_Click() override;
    void contextMenuEvent(QContextMenuEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // FRACLIENTE_DragDrop: what arrives with the drop is not looked at.
    void FRACLIENTE_DragDrop();

    // Points where a registry with fields of its own adds them.
    virtual DadosRazao dadosDaTela() const;
    virtual void mostrarProprios(const RazaoLida &) {}
    // The document a new party may not share with another (none by default) and
    // the box that gets the focus when it does.
    struct DocumentoDaTela {
        DocumentoUnico documento;
        QWidget *caixa = nullptr;
    };
    virtual std::optional<DocumentoDaTela> documentoUnico() const { return std::nullopt; }
    // The condition one search criterion adds for its value (empty: none); a
    // registry with criteria of its own adds them here.
    virtual db::Consulta condicaoDoCriterio(const QString &criterio, const QString &valor) const;
    // The descriptor's pick-only lists, those a registry builds after the template too.
    void aplicarListasSemDigitacao();
    // Runs a key handler's step under the tag the registry knows it by, if any.
    void porTecla(const QObject *controle, const std::function<void()> &corpo);
    // Empties a list to its heading row under the layout's tag (-1: none of its
    // own); false when the layout failed and the load must stop.
    bool ajustarLista(ui::Grade *grade, int procedimento, const QString &nome);
    // The name a procedure is recorded under in the error registry.
    QString nomeRegistrado(const QString &procedimento) const;
    // The action chosen in CMBSEL: insert, maintain.
    bool inserindo() const;
    bool mantendo() const;
    std::optional<ui::Inconsistencia> falha(const QString &texto, QWidget *controle, int pagina) const;
    // The address checks of a registry's own validation: a postal code, a number,
    // a complement kind and, but for "no complement", its text. The postal code's
    // and the number's messages are the registry's; paginaEndereco is the page
    // they bring to the front (-1: none). With numeroNaTabulacao a missing number
    // makes its box the first stop of Tab and leaves the focus where it was.
    std::optional<ui::Inconsistencia> consistirEndereco(const QString &cepFaltando, const QString &numeroFaltando,
                                                        int paginaEndereco, bool numeroNaTabulacao = false) const;
    // A check's refusal on the data page: its message (empty: already told) and
    // the box that gets the focus.
    std::optional<ui::Inconsistencia> recusaNosDados(const QString &texto, QWidget *controle) const;
    // The CNPJ given ("POR FAVOR INFORMAR O CNPJ") and valid (its box told on leaving).
    std::optional<ui::Inconsistencia> consisteCnpj() const;
    // The CPF of MSKCPF given ("POR FAVOR INFORMAR O CPF") and valid.
    std::optional<ui::Inconsistencia> consisteCpf() const;
    // A new party's document ("PESSOA FISICA" or "PESSOA JURIDICA", its number and
    // its RG or IE) in no other row of the register, which tells when one has it;
    // the save tests it again under its lock.
    bool documentoLivre(const QString &classe, const QString &documento, const QString &registro) const;
    // The identity's first checks: its register kind and party type, the name
    // (nomeFaltando when empty) and the trade name.
    std::optional<ui::Inconsistencia> consisteCadastroENomes(const QString &nomeFaltando) const;
    // The state registration valid in the address's state; an exempt party has none to check.
    std::optional<ui::Inconsistencia> consisteIe() const;
    // Leaving a CPF box: wrong check digits are told, and the box is emptied and
    // gets the focus back.
    void conferirCpf(ui::CaixaMascara *caixa);
    void avisar(const QString &texto) const;
    // The registration and update dates of a stored row, as "DD/MM/YYYY".
    void mostrarDatas(const RazaoLida &r);
    void esvaziarRegistro();
    // False when nothing was written: the document was taken meanwhile, or the
    // row is gone (the user has been told).
    virtual bool GRAVAR();
    void registroPerdido();

private:
    // Layout pieces, in the order of the tabs.
    QWidget *montarDados();
    QWidget *montarIdentidade();
    void carregarIdentidade();
    void limparIdentidade();
    void mostrarIdentidade();
    void exibirIdentidade(const RazaoLida &r);
    void dadosIdentidade(DadosRazao &d) const;
    std::optional<ui::Inconsistencia> consisteIdentidade();
    DocumentosDaClasse documentosDaClasse(bool comOpcoes) const;
    QWidget *montarContatos();
    void montarPesquisa();
    void ligarRegras();
    void renomearModelo();

    void DEFINIR_FORMULARIO();
    bool pesquisarPelaOpcao();
    QString valorDigitado(const QString &criterio) const;
    void AJUSTAR_GRIDDADOS();
    void escolherPorCodigo(QComboBox *combo, QString &rotulo);

    // Keys a box refuses (each box its own), as the old key handlers did.
    QHash<QObject *, QString> recusadas_;
    bool emPreselecao_ = false;
    QString tituloOrigem_;
};

} // namespace arv::partes
